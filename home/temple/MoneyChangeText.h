#pragma once
// MoneyChangeText: one pooled floating amount, "+15" for money earned and "-300" for money spent; its
// clip hands it back to the pool at its end.

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <functional>

namespace platform {
class Text;
}

class MoneyChangeText final : public platform::Component {
public:
    static constexpr const char* ClassName = "MoneyChangeText";
    static constexpr const char* EndEvent = "AnimationEventHandler";
    static constexpr const char* ZeroWarning = "Money Change Text 不可為0";

    std::function<void(MoneyChangeText&)> recycle;
    platform::Ref<platform::Text> tmpText;

    void SetUp(std::function<void(MoneyChangeText&)> callback) { recycle = std::move(callback); }
    // Shows the amount at the local point; 0 shows an empty text and warns.
    void ShowText(int value, platform::Vector3 pos);
    void AnimationEventHandler();
    void Awake() override;

    // "+15", "-300"; empty for 0.
    static std::string Format(int value);
};
