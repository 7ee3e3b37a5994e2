/*
 * Builds the home scene's tutorial layer and wires it to a TutorialController. BuildTutorial
 * creates the layer under the HomeManager's canvas, then adds the hint, the dark mask and the
 * guided tour, each of them switched off at the start. BuildMask and BuildTour store pointers to
 * what they build in the controller they are given, so it must exist before they run. The last
 * step links the controller to objects of the home scene, which must already be in place by then.
 */
#include "content/scenes/home/HomeScenes.h"

#include "content/templates/Widgets.h"
#include "content/templates/story/StoryTemplates.h"
#include "framework/storymachine/DialogPanel.h"
#include "home/temple/EnterHomeAni.h"
#include "home/temple/HomeManager.h"
#include "home/temple/PimoBehaviour.h"
#include "home/ui/HomeUIManager.h"
#include "home/ui/TutorialController.h"
#include "home/ui/TutorialMaskHole.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

using namespace platform;

namespace content {

namespace {

// Over every home panel, under the input mask and the curtain.
constexpr int TutorialOrder = 30;
// Has to match the sprite files: 5 loads Guide_0 to Guide_4.
constexpr int GuidePoses = 5;
constexpr float MaskAlpha = 0.75f;
constexpr double GuideClip = 0.4;
constexpr Vector2 HintAt{-340, -690};
constexpr Vector2 GuideAt{-300, -120};
constexpr Vector2 DialogAt{0, -420};

// The guide's state machine. Appearing lasts 0.4 and hands over to the looping Idle; disappearing
// names no next state, so nothing here leads back to Idle after it.
std::shared_ptr<AnimatorController> GuideClips() {
    auto controller = std::make_shared<AnimatorController>("TutorialPimo");
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Idle", 1, true);
    // The state names are the controller's own constants, so the names it uses and the names
    // defined here cannot drift apart.
    layer.AddState(TutorialController::GuideAppearState, GuideClip).SetNext("Idle");
    layer.AddState(TutorialController::GuideDisappearState, GuideClip);
    layer.defaultState = "Idle";
    controller->Validate();
    return controller;
}

void BuildMask(Transform& layer, TutorialController& tutorial) {
    auto& mask = StretchedWidget("TutorialMask", &layer);
    tutorial.maskGroup = &mask.AddComponent<CanvasGroup>();
    // The mask only darkens the screen: neither the group nor its panels take the pointer, so a
    // tap still reaches the control underneath.
    tutorial.maskGroup->blocksRaycasts = false;
    auto& holes = mask.AddComponent<TutorialMaskHole>();
    // The count comes from the component's own array, so each slot gets a panel. The panels start
    // with zero size because their extent depends on where the hole lies.
    for (std::size_t i = 0; i < holes.panels.size(); ++i) {
        auto& panel = SizedWidget("Dark" + std::to_string(i), &mask.transform(), {0, 0}, {0, 0});
        auto& image = panel.AddComponent<Image>();
        image.color = Color{0, 0, 0, MaskAlpha};
        image.raycastTarget = false;
        holes.panels[i] = panel.transformAs<RectTransform>();
    }
    // An empty square that marks the opening. Its side is read from the component, and the mask
    // and the controller share this one transform.
    auto& hole = SizedWidget("Hole", &mask.transform(), {holes.size, holes.size}, {0, 0});
    holes.hole = &hole.transform();
    tutorial.inverseMask = &hole.transform();
    hole.SetActive(false);
    mask.SetActive(false);
}

void BuildTour(Transform& layer, TutorialController& tutorial) {
    auto& tour = StretchedWidget("PimoTutorial", &layer);
    // Every tap of the tour lands here.
    auto& board = tour.AddComponent<Image>();
    // Invisible but still an image, which is what lets it receive the pointer.
    board.color = Color{0, 0, 0, 0};
    tutorial.clickBoard = &board;
    auto& guide = ImageWidget("Guide", tour.transform(), {300, 360}, GuideAt, "Sprite/UI/Tutorial/Guide_0");
    // Without this the guide's picture would take the taps that fall on it instead of the board.
    guide.raycastTarget = false;
    // Starts fully transparent while its object stays active.
    guide.color = Color{1, 1, 1, 0};
    tutorial.pimoImg = &guide;
    for (int pose = 0; pose < GuidePoses; ++pose) {
        // The index in the list equals the pose number: entry 3 is Guide_3. Entry 0 is also the
        // picture the guide starts with.
        tutorial.pimoSprite.push_back(Resources::Load<Sprite>("Sprite/UI/Tutorial/Guide_" + std::to_string(pose)));
    }
    auto& animator = guide.gameObject().AddComponent<Animator>();
    animator.SetController(GuideClips());
    tutorial.uiPimoAni = &animator;
    GameObject* box = Instantiate(Resources::Load<Prefab>(StoryDialogPanelTemplate), &tour.transform());
    // If no box could be made, the tour is still built and the controller's dialogue is left as it
    // was.
    if (box != nullptr) {
        box->transform().localPosition = {DialogAt.x, DialogAt.y, 0};
        tutorial.dialogue = box->GetComponent<Zentrok::StoryMachine::DialogPanel>();
    }
    tour.SetActive(false);
    tutorial.pimotutorialObj = &tour;
}

} // namespace

// The root must carry a HomeManager with uiTrans set, as both are used at once. The later links
// are optional: when a target is missing, its pointer keeps the controller's default.
void BuildTutorial(Transform& root) {
    HomeManager& hub = *root.gameObject().GetComponent<HomeManager>();
    Transform& canvas = *hub.uiTrans;
    auto& layer = StretchedWidget("Tutorial", &canvas);
    auto& sorting = layer.AddComponent<Canvas>();
    // Gives the layer its own sorting order in place of the one from the canvas around it; the
    // number below relies on this.
    sorting.overrideSorting = true;
    sorting.sortingOrder = TutorialOrder;
    auto& tutorial = layer.AddComponent<TutorialController>();

    auto& hint =
        ImageWidget("TutorialTargetText", layer.transform(), {260, 110}, HintAt, "Sprite/UI/Tutorial/TargetHint");
    hint.raycastTarget = false;
    hint.gameObject().SetActive(false);
    tutorial.tutorialTargetTextGroup = &hint.gameObject();
    BuildMask(layer.transform(), tutorial);
    BuildTour(layer.transform(), tutorial);

    // A list that is not empty is expected to reach index TargetBtn.
    if (hub.homeUIManager && !hub.homeUIManager->mainBottomBtns.empty()) {
        tutorial.targetTrans = &hub.homeUIManager->mainBottomBtns[HomeUIManager::TargetBtn]->transform();
    }
    // Found by path from the canvas, so renaming Hud, CountDown or Bell leaves the bell unlinked
    // with no message.
    if (Transform* bell = canvas.Find("Hud/CountDown/Bell")) {
        tutorial.bellTrans = bell;
    }
    if (hub.pimoBehaviour) {
        tutorial.scenePimoAni = hub.pimoBehaviour->gameObject().GetComponent<Animator>();
    }
    // Searched from the scene root, not from the interface canvas.
    if (Transform* entry = root.Find("EnterHomeAni")) {
        tutorial.enterHomeAni = entry->gameObject().GetComponent<EnterHomeAni>();
    }
}

} // namespace content
