#pragma once
// TutorialController: the first two levels' guidance on the home screen. At level 1 the shop and build-mode
// buttons are disabled and, until the target screen has been opened once, a hint stands over the target
// button. At level 2 a tour runs once: the bunny steps away, a guide bunny comes in beside a dark mask whose
// hole points at the bell and then at the target button, and seven lines, one per tap, explain them.
//
// The two flags live in their own save file and reach it at focus loss, pause, quit and the scene's end, so
// a tour cut short by a quit plays again.

#include "platform/core/Event.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Animator;
class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class Sprite;
class Transform;
} // namespace platform
namespace Zentrok::StoryMachine {
class DialogPanel;
}
class EnterHomeAni;
class HomeManager;

class TutorialController final : public platform::Component {
public:
    static constexpr const char* ClassName = "TutorialController";
    static inline const std::string TutorialDataSavePath = "Brakmoor/TutorialData";
    static constexpr const char* TargetTextKey = "isShowTargetText";
    static constexpr const char* TourKey = "isShow1_2Tutorial";
    static constexpr const char* SceneDisappearState = "Disappear_L";
    static constexpr const char* SceneAppearState = "Appear_L";
    static constexpr const char* GuideAppearState = "Pimo_Appear";
    static constexpr const char* GuideDisappearState = "Pimo_Disappear";
    static constexpr int FirstLine = 1801;
    static constexpr int LastLine = 1807;

    platform::Ref<::EnterHomeAni> enterHomeAni;
    platform::Ref<platform::GameObject> tutorialTargetTextGroup;
    platform::Ref<platform::Animator> scenePimoAni;
    platform::Ref<platform::Animator> uiPimoAni;
    platform::Ref<platform::Image> pimoImg;
    std::vector<std::shared_ptr<platform::Sprite>> pimoSprite;
    platform::Ref<platform::GameObject> pimotutorialObj;
    platform::Ref<platform::CanvasGroup> maskGroup;
    platform::Ref<platform::Transform> inverseMask;
    platform::Ref<platform::Transform> targetTrans;
    platform::Ref<platform::Transform> bellTrans;
    platform::Ref<Zentrok::StoryMachine::DialogPanel> dialogue;
    bool isShowTargetText = false;
    bool isShow1_2Tutorial = false;
    platform::Ref<platform::Graphic> clickBoard;
    bool isClickScreen = false;

    void LoadAllData();
    void SaveAllData();
    void OnClick();
    void Game_OnAppFocus(bool isFocus);
    void Game_OnAppPause(bool isPause);
    void Game_OnAppQuit();
    void OnHomeSceneDestory();
    void TargetUI_OnOpen();

    // The tour's line on screen (0 before the first), for the dump and the tests.
    int ShownLine() const { return shownLine; }
    bool TourRunning() const { return tourRunning; }
    // Whether the tour holds the input block.
    bool Blocking() const { return blocking; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine Show1_2Tutorial();
    // Resumes on the first frame after a tap on the board.
    platform::Until Tapped();
    void Line(int text, int pose);
    void ShowScenePimo(bool shown);
    void FadeGuide(float alpha);
    void DropSubscriptions();

    platform::ScopedConnection appFocus;
    platform::ScopedConnection appPause;
    platform::ScopedConnection appQuit;
    platform::ScopedConnection sceneEnd;
    platform::ScopedConnection targetOpen;
    bool blocking = false;
    bool tourRunning = false;
    int shownLine = 0;
};
