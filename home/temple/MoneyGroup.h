#pragma once
// MoneyGroup: the money counter. It shows the record's money and follows every change of it; it needs
// nothing of the home scene, so the dressing rooms show one too.

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string>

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
