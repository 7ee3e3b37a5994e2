#pragma once
// MoneyGroup: the money counter. It shows the record's money and follows every change of it; it needs
// nothing of the home scene, so the dressing rooms show one too.

#include "platform/core/Event.h"      // the record's money change
#include "platform/scene/Component.h" // MoneyGroup is a component
#include "platform/scene/Ref.h"       // the text

#include <string> // the shown text

namespace platform {
class Text;
}

class MoneyGroup final : public platform::Component {
public:
    static constexpr const char* ClassName = "MoneyGroup";

    platform::Ref<platform::Text> money;

    void OnMoneyChange(int m);
    // The text shown now.
    std::string Shown() const;

    void Start() override;
    void OnDestroy() override;

private:
    platform::ScopedConnection moneyChange;
};
