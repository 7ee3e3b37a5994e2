#pragma once
// BrakmoorTestingPanel: the developers' panel: it shows the money and the level as they change, and its
// controls make money, enter the story scene and switch the frame rate. The sliders reach the record's
// ChangeMoney and ChangeLevel, which change nothing. Its back picture hides the panel.

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Image;
class Text;
} // namespace platform
namespace Zentrok {
class UISensorClick;
}

class BrakmoorTestingPanel final : public platform::Component {
public:
    static constexpr const char* ClassName = "BrakmoorTestingPanel";
    static constexpr int MadeMoney = 100;

    platform::Ref<platform::Text> moneyText;
    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::Image> back;

    // Shows the record and follows its money and level; the handlers go with the panel.
    void Awake() override;

    void OnMoneySliderChange(float value);
    void OnLevelSliderChange(float value);
    void OnClick_EnterStory();
    void OnClick_MakeMoney();
    void OnClick_30FPS();
    void OnClick_60FPS();
    void OnClick_Close(Zentrok::UISensorClick& sensor);

private:
    void ShowMoney(int money);
    void ShowLevel(int level);

    platform::ScopedConnection moneyChange;
    platform::ScopedConnection levelChange;
};
