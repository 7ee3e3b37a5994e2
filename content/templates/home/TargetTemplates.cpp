/*
 * Registers the target screen's templates: the task row, the advert bar, the light ring and the
 * flying coin. The row is the centre of it: its controller moves it from idle over done to
 * received, and events on the clips tell TaskItem when to change the look, make a ring or shake
 * the interface. The row holds the ring and coin prefabs, while the ring removes itself through
 * the event at its clip's end. The two controllers are stored before the templates that load them.
 */
#include "content/templates/Widgets.h"
#include "content/templates/home/HomeTemplates.h"
#include "core/data/LanguageTextGroup.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "framework/objects/DestorySelf.h"
#include "home/ui/TaskAdItem.h"
#include "home/ui/TaskItem.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/media/AudioClip.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace content {

namespace {

constexpr const char* RowClips = "Anim/UI/TaskItem";
constexpr const char* LightRingClip = "Anim/UI/TargetLightRing";
constexpr Vector2 RowSize{920, 170};
constexpr Vector2 BarSize{920, 80};
constexpr int ClaimLabel = 1404;
constexpr int ReceivedLabel = 1405;
// Must stay above 0.3, the time of the last event in that clip.
constexpr double ChangeToDoneLength = 0.434;
constexpr double ChangeToReceivedLength = 0.3;
constexpr double LightRingLength = 0.5;

// Builds the row's five states. Idle, done and received loop and stay until something else is
// played; the two change clips run once and lead on to the state they announce.
std::shared_ptr<AnimatorController> RowController() {
    auto controller = std::make_shared<AnimatorController>("TaskItem");
    auto& layer = controller->AddLayer("Base Layer");
    // The look event sits at time 0, so the row looks right as soon as the state begins, whichever
    // state came before.
    layer.AddState(TaskItem::IdleState, 1, true).AddEvent(0, TaskItem::IdleLookEvent);
    layer.AddState(TaskItem::DoneState, 1, true).AddEvent(0, TaskItem::DoneLookEvent);
    // The change starts from the idle look, makes the ring at 0.12, shakes at 0.3 and passes to
    // the done state at 0.434. Only there does the done look appear.
    auto& toDone = layer.AddState(TaskItem::ChangeToDoneState, ChangeToDoneLength);
    toDone.AddEvent(0, TaskItem::IdleLookEvent);
    toDone.AddEvent(0.12, TaskItem::GenLightRingEvent);
    toDone.AddEvent(0.3, TaskItem::ShakeTargetUIEvent);
    toDone.SetNext(TaskItem::DoneState);
    // The claim button goes at once, so an award is claimed once.
    auto& toReceived = layer.AddState(TaskItem::ChangeToReceivedState, ChangeToReceivedLength);
    toReceived.AddEvent(0, TaskItem::ReceivedLookEvent);
    // Names a state that is added just below, so Validate has to wait until all five are in place.
    toReceived.SetNext(TaskItem::ReceivedState);
    layer.AddState(TaskItem::ReceivedState, 1, true).AddEvent(0, TaskItem::ReceivedLookEvent);
    // A fresh row starts idle; a target that is already done or received has to be put into its
    // state by the code that fills the row.
    layer.defaultState = TaskItem::IdleState;
    controller->Validate();
    return controller;
}

Text& Label(const std::string& name, Transform& parent, Vector2 size, Vector2 at, int fontSize) {
    return LabelWidget(name, &parent, size, at, fontSize);
}

// Builds the row from the outside in and hands TaskItem a pointer to each part it changes. The
// claim button and the received mark share one place and size, so the look events must show one
// and hide the other.
void BuildTaskItem(GameObject& root) {
    auto& item = root.AddComponent<TaskItem>();
    item.canvasGroup = &root.AddComponent<CanvasGroup>();
    auto& row = ImageWidget("Row", root.transform(), RowSize, {0, 0}, "Sprite/UI/Target/Row");
    // The row's picture takes no presses. The claim button keeps its raycast target, so it alone
    // among these pictures can be pressed.
    row.raycastTarget = false;
    item.infoTxt = &Label("Info", row.transform(), {600, 60}, {-140, 35}, 34);
    item.awardTxt = &Label("Award", row.transform(), {600, 50}, {-140, -35}, 28);
    item.progressTxt = &Label("Progress", row.transform(), {200, 50}, {330, 40}, 30);
    item.progressTxt->alignment = TextAnchor::MiddleCenter;
    auto& claim = ImageWidget("GetAwardBtn", row.transform(), {200, 70}, {330, -30}, "Sprite/UI/Target/BtnClaim");
    item.getAwardBtn = &claim;
    auto& claimText = Label("Text", claim.transform(), {180, 60}, {0, 0}, 30);
    claimText.alignment = TextAnchor::MiddleCenter;
    auto& received = ImageWidget("Received", row.transform(), {200, 70}, {330, -30}, "Sprite/UI/Target/Received");
    received.raycastTarget = false;
    auto& receivedText = Label("Text", received.transform(), {180, 60}, {0, 0}, 30);
    receivedText.alignment = TextAnchor::MiddleCenter;
    item.receivedMark = &received.gameObject();
    // A point without size at the claim button's position. As a child of the row, it moves along
    // with it.
    item.startTrans = &SizedWidget("StartTrans", &row.transform(), {0, 0}, {330, -30}).transform();
    // Ties the two fixed labels to their text numbers. The info, award and progress texts are left
    // out, since TaskItem fills them itself.
    root.AddComponent<LanguageTextGroup>().languageTexts = {LanguageText::For(ClaimLabel, claimText),
                                                            LanguageText::For(ReceivedLabel, receivedText)};
    auto& animator = root.AddComponent<Animator>();
    animator.SetController(Resources::Load<AnimatorController>(RowClips));
    item.ani = &animator;
    auto& sounds = root.AddComponent<Zentrok::SimpleAudioPlayer>();
    // The order gives the clip indexes: 0 button, 1 claim, 2 coin arrival.
    sounds.clips = {Resources::Load<AudioClip>("Audio/SE/button"), Resources::Load<AudioClip>("Audio/SE/quest_claim"),
                    Resources::Load<AudioClip>("Audio/SE/coin_arrive")};
    item.simpleAudioPlayer = &sounds;
    // Ring and coin are looked up by path when a row is built. RegisterTargetTemplates registers
    // them after the row, so it must have finished by then.
    item.lightRingTemplate = Resources::Load<Prefab>(TargetLightRingTemplate);
    item.coinTemplate = Resources::Load<Prefab>(TargetCoinTemplate);
}

// A simpler relative of the row: one strip with a text and a button, no animator and no sounds.
// Only the button takes presses on purpose; the strip lets them through.
void BuildTaskAdItem(GameObject& root) {
    auto& bar = root.AddComponent<TaskAdItem>();
    auto& strip = ImageWidget("Bar", root.transform(), BarSize, {0, 0}, "Sprite/UI/Target/AdBar");
    strip.raycastTarget = false;
    bar.description = &Label("Description", strip.transform(), {600, 60}, {-140, 0}, 28);
    bar.adBtn = &ImageWidget("AdBtn", strip.transform(), {200, 64}, {330, 0}, "Sprite/UI/Target/BtnAd");
}

void BuildLightRing(GameObject& root) {
    auto& ring = ImageWidget("Ring", root.transform(), {220, 220}, {0, 0}, "Sprite/UI/Target/LightRing");
    ring.raycastTarget = false;
    root.AddComponent<Animator>().SetController(Resources::Load<AnimatorController>(LightRingClip));
    // Answers the DestoryEvent at 0.5, the end of the ring's clip, so whoever makes a ring need
    // not remove it.
    root.AddComponent<Zentrok::DestorySelf>();
}

// Only a picture, without animator or component, so moving and removing the coin is up to the code
// that makes it.
void BuildTargetCoin(GameObject& root) {
    auto& coin = ImageWidget("Coin", root.transform(), {60, 60}, {0, 0}, "Sprite/Coin/Coin");
    coin.raycastTarget = false;
}

} // namespace

void RegisterTargetTemplates() {
    Resources::Add(RowClips, RowController());
    auto ring = std::make_shared<AnimatorController>("TargetLightRing");
    ring->AddLayer("Base Layer")
        .AddState("TargetLightRing", LightRingLength)
        .AddEvent(LightRingLength, Zentrok::DestorySelf::DestoryEvent);
    ring->Validate();
    Resources::Add(LightRingClip, ring);
    Resources::RegisterTemplate(TaskItemTemplate, BuildTaskItem);
    Resources::RegisterTemplate(TaskAdItemTemplate, BuildTaskAdItem);
    Resources::RegisterTemplate(TargetLightRingTemplate, BuildLightRing);
    Resources::RegisterTemplate(TargetCoinTemplate, BuildTargetCoin);
}

} // namespace content
