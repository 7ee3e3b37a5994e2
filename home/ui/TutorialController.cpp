/*
 * Runs the home screen's early guidance as one component: Awake reads two saved flags and
 * subscribes to application and scene events, and Start picks the hint or the tour by player
 * level. The tour is a single coroutine that alternates timed animation steps with waits for a
 * tap, which OnClick signals through isClickScreen. The flags change in memory first and reach the
 * save file only through SaveAllData. Start relies on Awake having loaded them, and OnDestroy
 * undoes the subscriptions and the input block even if the tour was cut off midway.
 */
#include "home/ui/TutorialController.h"

#include "core/data/NewPlayerData.h"
#include "core/data/StringTable.h"
#include "core/shell/Game.h"
#include "core/shell/GameConst.h"
#include "core/shell/GameUtility.h"
#include "framework/input/UISensorClick.h"
#include "framework/services/Engine.h"
#include "framework/storymachine/DialogPanel.h"
#include "home/temple/EnterHomeAni.h"
#include "home/temple/HomeManager.h"
#include "home/ui/HomeUIManager.h"
#include "home/ui/TargetUI.h"
#include "home/ui/TutorialControllerDump.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/store/SaveStore.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

using namespace platform;
using Zentrok::StoryMachine::DialogPanel;

namespace {

constexpr int TourLevel = 2;
constexpr double AfterEntry = 0.75;
constexpr double BunnyGone = 0.25;
constexpr double MaskFade = 0.3;
constexpr double GuideIn = 0.4;
constexpr float HoleStartScale = 4;
constexpr float TargetHoleScale = 1.35f;
constexpr double HoleShrink = 0.3;
constexpr double FirstLineWait = 0.1667;
// Must be at least as long as GuideIn and MaskFade, because the guide and the mask are deactivated
// after this wait and would otherwise vanish in mid-fade.
constexpr double TourOut = 0.4;
constexpr double BunnyBack = 0.3;

// Poses of lines 1802 to 1807; line 1801 keeps the picture the scene gives the guide.
constexpr int LinePoses[] = {1, 0, 2, 3, 0, 4};

// False means not shown yet. Only SaveFileError is caught here; another exception would leave
// Awake.
bool ReadFlag(const std::string& key) {
    const std::string file = GameConst::SaveFile(TutorialController::TutorialDataSavePath);
    try {
        // A missing file or key reads as false.
        return SaveStore::Load<bool>(key, file, false);
    } catch (const SaveFileError& error) {
        // A damaged file counts as missing: the hint or the tour shows again.
        Log::Warning(std::string("tutorial flags: ") + error.what());
        return false;
    }
}

} // namespace

// Flags are loaded before the hub is looked up, so Start sees the saved values even when Awake
// returns early.
void TutorialController::Awake() {
    if (clickBoard) {
        Zentrok::UISensorClick::Setup(
            *clickBoard, [this](Zentrok::UISensorClick&) { OnClick(); }, 0);
    }
    LoadAllData();
    // The hub first: a scene without one would otherwise leave the application events subscribed.
    HomeManager* hub = Zentrok::Engine::GetService<HomeManager>();
    if (hub == nullptr) {
        Log::Warning("TutorialController: no home hub is registered; the tutorial stays off");
        return;
    }
    // The handlers capture this, so the connections must not outlive the object; OnDestroy drops
    // them.
    appFocus = Game::OnAppFocus.Subscribe([this](bool focus) { Game_OnAppFocus(focus); });
    appPause = Game::OnAppPause.Subscribe([this](bool paused) { Game_OnAppPause(paused); });
    appQuit = Game::OnAppQuit.Subscribe([this] { Game_OnAppQuit(); });
    sceneEnd = hub->OnHomeSceneDestory.Subscribe([this] { OnHomeSceneDestory(); });
    TutorialControllerDump::Add(*this);
}

// Everything is hidden first, so a level with no guidance, or a flag already set, leaves the
// screen clear.
void TutorialController::Start() {
    if (tutorialTargetTextGroup) {
        tutorialTargetTextGroup->SetActive(false);
    }
    if (pimotutorialObj) {
        pimotutorialObj->SetActive(false);
    }
    if (maskGroup) {
        maskGroup->alpha = 0;
        maskGroup->gameObject().SetActive(false);
    }
    const int level = NewPlayerData::Level();
    if (level == 1) {
        HomeManager* hub = Zentrok::Engine::GetService<HomeManager>();
        if (hub != nullptr && hub->homeUIManager != nullptr) {
            hub->homeUIManager->SetBtnDisable(HomeUIManager::BuildingShopBtn);
            hub->homeUIManager->SetBtnDisable(HomeUIManager::BuildModeBtn);
        }
        // TargetUI is listened to only while the hint is due, so later openings cost nothing.
        if (!isShowTargetText) {
            if (tutorialTargetTextGroup) {
                tutorialTargetTextGroup->SetActive(true);
            }
            targetOpen = TargetUI::OnOpen.Subscribe([this] { TargetUI_OnOpen(); });
        }
    }
    if (level == TourLevel && !isShow1_2Tutorial) {
        // Block input before the coroutine starts, so no touch gets through while the entry
        // animation plays. The blocking field records that this object owes a release.
        GameUtility::SetBlockRaycast(true);
        blocking = true;
        StartRoutine(Show1_2Tutorial());
    }
}

void TutorialController::OnDestroy() {
    // Children go before the hub, so the scene's end may reach this object as its own destruction.
    if (sceneEnd.Connected()) {
        OnHomeSceneDestory();
    }
    DropSubscriptions();
    // The block is set through a static call and is not tied to this object, so leaving during the
    // intro has to release it here.
    if (blocking) {
        GameUtility::SetBlockRaycast(false);
        blocking = false;
    }
    TutorialControllerDump::Remove();
}

void TutorialController::DropSubscriptions() {
    appFocus.Disconnect();
    appPause.Disconnect();
    appQuit.Disconnect();
    targetOpen.Disconnect();
    sceneEnd.Disconnect();
}

void TutorialController::LoadAllData() {
    isShowTargetText = ReadFlag(TargetTextKey);
    isShow1_2Tutorial = ReadFlag(TourKey);
}

// Both flags share one try: if the first write throws, the second is skipped. The values stay in
// memory, so the next save event tries again.
void TutorialController::SaveAllData() {
    const std::string file = GameConst::SaveFile(TutorialDataSavePath);
    try {
        SaveStore::Save(TargetTextKey, isShowTargetText, file);
        SaveStore::Save(TourKey, isShow1_2Tutorial, file);
    } catch (const SaveFileError& error) {
        Log::Error(std::string("tutorial flags not saved: ") + error.what());
    }
}

void TutorialController::OnClick() {
    isClickScreen = true;
}

void TutorialController::Game_OnAppFocus(bool isFocus) {
    if (!isFocus) {
        SaveAllData();
    }
}

void TutorialController::Game_OnAppPause(bool isPause) {
    if (isPause) {
        SaveAllData();
    }
}

void TutorialController::Game_OnAppQuit() {
    SaveAllData();
}

// Leaves sceneEnd connected, so OnDestroy can run this a second time; that only writes the current
// flags again.
void TutorialController::OnHomeSceneDestory() {
    appFocus.Disconnect();
    appPause.Disconnect();
    appQuit.Disconnect();
    targetOpen.Disconnect();
    SaveAllData();
}

// Disconnects its own subscription, so it runs once. The flag is not written to disk here but at
// the next save event.
void TutorialController::TargetUI_OnOpen() {
    isShowTargetText = true;
    if (tutorialTargetTextGroup) {
        tutorialTargetTextGroup->SetActive(false);
    }
    targetOpen.Disconnect();
}

// Only reads the flag. The caller has to clear it after resuming, or the next wait would end at
// once on the same tap.
Until TutorialController::Tapped() {
    return Until([this] { return isClickScreen; });
}

// A negative pose, or one beyond the end of pimoSprite, keeps the current picture while the text
// still changes.
void TutorialController::Line(int text, int pose) {
    if (dialogue) {
        dialogue->SetContent(StringTable::GetString(text));
    }
    if (pose >= 0 && pimoImg && pose < static_cast<int>(pimoSprite.size())) {
        pimoImg->sprite = pimoSprite[static_cast<std::size_t>(pose)];
    }
    shownLine = text;
}

void TutorialController::ShowScenePimo(bool shown) {
    // Input has been blocked since the scene's first frame, so the bunny is never hidden mid-strike.
    if (scenePimoAni) {
        scenePimoAni->gameObject().SetActive(shown);
    }
}

// Only starts the fade; the caller waits for it to finish.
void TutorialController::FadeGuide(float alpha) {
    if (pimoImg) {
        WidgetTweens::Fade(*pimoImg, alpha, GuideIn).SetLink(&gameObject());
    }
}

// Optional scene references are tested before use, so a missing one skips its effect but keeps the
// timing.
Routine TutorialController::Show1_2Tutorial() {
    tourRunning = true;
    While entering([this] { return enterHomeAni && enterHomeAni->IsShowing(); });
    co_await entering;
    co_await Seconds(AfterEntry);

    // Release the block before any line is shown, since the lines advance by taps.
    GameUtility::SetBlockRaycast(false);
    blocking = false;
    if (scenePimoAni) {
        scenePimoAni->Play(SceneDisappearState, 0, 0);
    }
    co_await Seconds(BunnyGone);

    ShowScenePimo(false);
    if (pimotutorialObj) {
        pimotutorialObj->SetActive(true);
    }
    if (maskGroup) {
        // Activated and set to alpha 0 in the same step, so the mask fades in rather than flashing
        // dark.
        maskGroup->gameObject().SetActive(true);
        maskGroup->alpha = 0;
        WidgetTweens::Fade(*maskGroup, 1, MaskFade).SetLink(&gameObject());
    }
    if (inverseMask && bellTrans) {
        inverseMask->gameObject().SetActive(true);
        inverseMask->SetPosition(bellTrans->position());
    }
    if (uiPimoAni) {
        uiPimoAni->Play(GuideAppearState, 0, 0);
    }
    FadeGuide(1);
    co_await Seconds(GuideIn);

    if (inverseMask) {
        // The opening shrinks from four times its size onto the bell, and the wait below lets it
        // settle before the dialogue enters.
        inverseMask->localScale = {HoleStartScale, HoleStartScale, 1};
        Tweens::Scale(*inverseMask, 1, HoleShrink).SetLink(&inverseMask->gameObject());
    }
    co_await Seconds(HoleShrink);

    if (dialogue) {
        dialogue->SetUp(static_cast<int>(DialogPanel::DialogType::Normal), "");
        dialogue->Enter(0, {});
    }
    Line(FirstLine, -1);
    co_await Seconds(FirstLineWait);
    Until firstTap = Tapped();
    co_await firstTap;
    isClickScreen = false;

    for (int line = FirstLine + 1; line <= LastLine; ++line) {
        const int pose = LinePoses[line - FirstLine - 1];
        if (line == 1804 && inverseMask) {
            inverseMask->gameObject().SetActive(false);
        }
        if (line == 1805 && inverseMask && targetTrans) {
            inverseMask->gameObject().SetActive(true);
            inverseMask->SetPosition(targetTrans->position());
            inverseMask->localScale = {HoleStartScale, HoleStartScale, 1};
            // Unlike at the bell, nothing waits for this shrink: the line appears while the hole
            // is still closing in.
            Tweens::Scale(*inverseMask, TargetHoleScale, HoleShrink).SetLink(&inverseMask->gameObject());
        }
        Line(line, pose);
        Until tap = Tapped();
        co_await tap;
        isClickScreen = false;
    }

    if (uiPimoAni) {
        uiPimoAni->Play(GuideDisappearState, 0, 0);
    }
    FadeGuide(0);
    if (maskGroup) {
        WidgetTweens::Fade(*maskGroup, 0, MaskFade).SetLink(&gameObject());
    }
    if (dialogue) {
        dialogue->DoFade(0, static_cast<float>(MaskFade));
    }
    if (inverseMask) {
        inverseMask->gameObject().SetActive(false);
    }
    co_await Seconds(TourOut);

    // Activate before Play: an animator whose object was deactivated rebinds to its default state
    // when enabled, which would discard a state chosen earlier.
    ShowScenePimo(true);
    if (scenePimoAni) {
        scenePimoAni->Play(SceneAppearState, 0, 0);
    }
    co_await Seconds(BunnyBack);

    if (maskGroup) {
        maskGroup->gameObject().SetActive(false);
    }
    if (pimotutorialObj) {
        pimotutorialObj->SetActive(false);
    }
    // Set only after the last step, so a tour that stops earlier still counts as not shown.
    isShow1_2Tutorial = true;
    tourRunning = false;
    shownLine = 0;
}
