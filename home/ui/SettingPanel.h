#pragma once
// SettingPanel: the settings sheet of the home scene: three link buttons that open the makers' pages in
// the device's browser, a button for the name panel, the language buttons showing the current language,
// and the thanks list whose entry for the player shows the player's name.
//
// Opening: the background and a cover rise 1080 into place over 0.27 s while the cover fades away; the
// first slide-in group enters 0.27 s in and the second 0.404 s in. All interface input is masked from the
// opening until the first group is in.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace platform {
class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class ScrollRect;
class Text;
} // namespace platform
namespace Zentrok {
class UISensorClick;
class UISlideInEffect;
} // namespace Zentrok
class ChangeNamePanel;
class HomeManager;

class SettingPanel final : public platform::Component {
public:
    static constexpr const char* ClassName = "SettingPanel";
    static constexpr int StoreBtn = 0;
    static constexpr int AppPageBtn = 1;
    static constexpr int ChatGroupBtn = 2;
    static constexpr int NameBtn = 3;
    static constexpr float EnterFromY = -1080;
    static constexpr double EnterSeconds = 0.27;
    static constexpr float FirstGroupDelay = 0.27f;
    static constexpr float SecondGroupDelay = 0.404f;
    static constexpr float OtherLanguageAlpha = 0.5f;

    platform::Ref<HomeManager> homeManager;
    // Two groups that slide in when the sheet opens.
    std::vector<platform::Ref<Zentrok::UISlideInEffect>> slideInEffect;
    platform::Ref<platform::Image> enterBlack;
    platform::Ref<platform::CanvasGroup> bgGroup;
    platform::Ref<platform::ScrollRect> scroll;
    platform::Ref<platform::Graphic> backBtn;
    // Index = button id: 0 merchandise shop, 1 the game's store page, 2 the makers' chat group, 3 the name panel.
    std::vector<platform::Ref<platform::Graphic>> mainBtns;
    // One per language, in language order.
    std::vector<platform::Ref<platform::Graphic>> languageBtns;
    platform::Ref<ChangeNamePanel> changeNamePanel;
    platform::Ref<platform::Text> thanksPlayerName;
    // Everything the sheet shows; the component's object stays active.
    platform::Ref<platform::GameObject> sheet;

    // The hub's set-up step: the close button, the link buttons, the name panel, the language buttons.
    void SetUp(HomeManager& hub);
    void SetUpMainBtn();
    void OnMainBtnClick(Zentrok::UISensorClick& sensor);
    void SetLanguageBtn();
    void UpdateThanksPlayerName();
    void Show();
    void Close();
    bool IsShown() const;

    void OnDestroy() override;

private:
    void FinishEntrance();
    void ReleaseMask();

    std::vector<platform::Tween> entrance;
};
