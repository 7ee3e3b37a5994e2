/*
 * Runs the scenes a player meets at start-up, from the splash and logo through the title to
 * character creation, and checks their timing, sounds, videos and input. Tests boot directly into
 * one scene, wait on the fade curtain to learn when it has opened or when a switch begins, and
 * measure from those moments. Components are taken from the live scene, so references to them last
 * only until the next switch. CreatePlayerTest adds the opening of the name panel on top of the
 * same helpers.
 */
#include "core/data/NewPlayerData.h"
#include "core/data/StringTable.h"
#include "core/shell/CreatePlayerPanel.h"
#include "core/shell/GameConst.h"
#include "core/shell/LogoManager.h"
#include "core/shell/MainMenuSceneManager.h"
#include "framework/input/EmptyGraphic.h"
#include "framework/input/UISensorClick.h"
#include "framework/services/Engine.h"
#include "framework/ui/FadeUI.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/media/MediaLog.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/Prefs.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "tests/content/StartupWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;
using Zentrok::Engine;
using Zentrok::FadeUI;

namespace {

// The length of one step in seconds. Events are noticed only at a step, so timings are compared
// with about this much tolerance.
constexpr double Frame = 1.0 / 30;

class StartupScenesTest : public testing_support::StartupWorld {
protected:
    static FadeUI& Curtain() { return *Engine::GetService<FadeUI>(); }
    // Steps until the curtain has cleared for the scene (its fade to clear has run); the time then.
    double RunUntilClear() {
        // The step comes before the first check, because a curtain whose fade has not begun would
        // also read as neither fading nor blocking.
        host().Step();
        EXPECT_TRUE(host().RunUntil([] { return !Curtain().IsFading() && !Curtain().IsBlocking(); }, 2.0));
        return Time::time;
    }
    // Steps until a switch begins (the curtain blocks at once); the unscaled time then.
    double RunUntilSwitchStarts(double timeout) {
        // Expected and not asserted, since an assertion cannot leave a function that returns a
        // value. After a timeout the current time is returned and the test goes on as failed.
        EXPECT_TRUE(host().RunUntil([] { return Curtain().IsBlocking(); }, timeout));
        // Unscaled, so that the helper also works in the splash test, where scaled time stands
        // still.
        return Time::unscaledTime;
    }
    template <class T> static T& Only() {
        // Returns the first match in the active scene, inactive objects included, so it suits
        // components that a scene holds once. Finding none throws, which ends the test as a
        // failure.
        for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) {
            for (T* found : root->GetComponentsInChildren<T>(true)) {
                return *found;
            }
        }
        throw std::runtime_error("no such component in the active scene");
    }
    static GameObject& At(const std::string& path) { return Pointer::Find(path); }
    static long OneShots(const std::string& clip) {
        // Cast to a signed type so that tests can compare the count with plain integers.
        return static_cast<long>(MediaLog::Count(MediaEventKind::OneShot, clip));
    }
};

TEST_F(StartupScenesTest, TheSplashWaitsTwoRealSecondsEvenWhenTimeStandsStill) {
    BootAt("Pellow");
    // Scaled time now stops, so a wait that used it would never end and the switch below would
    // time out.
    Time::timeScale = 0;
    const double start = Time::unscaledTime;
    const double switched = RunUntilSwitchStarts(3.0);
    // Accepts 2.0 s up to two frames more, about 2.067 s, as both the start and the switch fall on
    // frame boundaries.
    EXPECT_NEAR(switched - start, 2.0 + Frame, Frame + 1e-6);
    EXPECT_EQ(Time::time, 0);
    // Android: the other platform's logo is hidden.
    EXPECT_TRUE(At("Canvas/AndroidPellow").activeSelf());
    EXPECT_FALSE(At("Canvas/IosPellow").activeSelf());
    // Scaled time has to run again before the logo scene is awaited.
    Time::timeScale = 1;
    EXPECT_TRUE(RunUntilScene(GameConst::Scene_Logo, 1.0));
}

TEST_F(StartupScenesTest, TheLogoSoundsAsItLandsAndTheTitleFollowsAfterFiveSeconds) {
    BootAt(GameConst::Scene_Logo);
    auto& logo = Only<LogoManager>();
    const double clear = RunUntilClear();
    ASSERT_TRUE(host().RunUntil([] { return OneShots("logo_sfx") > 0; }, 3.0));
    // Measured from the cleared curtain and not from the boot, so the length of the fade does not
    // matter. Full opacity and scale below show that the sound falls on the landing.
    EXPECT_NEAR(Time::time - clear, 1.35, Frame + 1e-6);
    EXPECT_FLOAT_EQ(logo.logoGroup->alpha, 1);
    EXPECT_FLOAT_EQ(logo.logoGroup->transform().localScale.x, 1);
    EXPECT_EQ(MediaLog::OfKind(MediaEventKind::OneShot).back().source, "Music");

    const double switched = RunUntilSwitchStarts(6.0);
    // Here switched is unscaled time and clear is scaled time; they can be subtracted because
    // timeScale stays 1 in this test. With one frame of tolerance the switch may start between
    // about 5.317 and 5.383 s.
    EXPECT_NEAR(switched - clear, 5.35, Frame + 1e-6);
    EXPECT_EQ(logo.version->text, "v" + Application::version());
    EXPECT_TRUE(RunUntilScene(GameConst::Scene_MainMenu, 1.0));
}

TEST_F(StartupScenesTest, AFirstOpenPlaysBothVideosInFullAndRefusesTheSkip) {
    BootAt(GameConst::Scene_MainMenu);
    auto& menu = Only<MainMenuSceneManager>();
    EXPECT_TRUE(menu.IsFirstOpen());
    // Already stored while this first open is still running, so the next start counts as a later
    // one.
    EXPECT_EQ(Prefs::GetInt(GameConst::FirstOpen), 1);
    EXPECT_EQ(Prefs::GetInt(GameConst::FromMainMenu), 1);
    RunUntilClear();
    host().RunFor(1.0);
    ASSERT_TRUE(menu.openingVP->isPlaying());
    // The tap comes one second in, with the opening playing, and must change nothing on a first
    // open.
    Tap("Canvas/SkipOpeningBtn");
    EXPECT_TRUE(menu.openingVP->isPlaying());
    EXPECT_FALSE(menu.IsOpeningDone());

    // The enter button waits for the end of the title video.
    Tap("Canvas/EnterGameBtn");
    EXPECT_EQ(SceneManager::ActiveSceneName(), GameConst::Scene_MainMenu);
    ASSERT_TRUE(host().RunUntil([&] { return menu.enterGameBtn->raycastTarget; }, 20.0));
    // One end for each video and no stop for the opening show that it ran to its end and was not
    // cut short.
    EXPECT_EQ(MediaLog::Count(MediaEventKind::VideoEnd, "opening"), 1u);
    EXPECT_EQ(MediaLog::Count(MediaEventKind::VideoEnd, "title"), 1u);
    EXPECT_EQ(MediaLog::Count(MediaEventKind::VideoStop, "opening"), 0u);
    EXPECT_EQ(OneShots("title_jingle"), 1);
    EXPECT_TRUE(menu.ani->GetCurrentAnimatorStateInfo(0).IsName(MainMenuSceneManager::TitleState));
    EXPECT_FLOAT_EQ(menu.whiteImg->color.a, 0);

    Tap("Canvas/EnterGameBtn");
    // No player yet: through "LoadData" to character creation.
    EXPECT_TRUE(RunUntilScene(GameConst::Scene_CreatePlayer, 3.0));
}

TEST_F(StartupScenesTest, ALaterOpenSkipsTheOpeningAndTheTitleCarriesOn) {
    BootAt(GameConst::Scene_MainMenu);
    // TearDown without FreshData keeps the stored preferences, so the second boot counts as a
    // later open.
    TearDown();
    BootAt(GameConst::Scene_MainMenu);
    auto& menu = Only<MainMenuSceneManager>();
    EXPECT_FALSE(menu.IsFirstOpen());
    RunUntilClear();
    host().RunFor(1.0);
    Tap("Canvas/SkipOpeningBtn");
    EXPECT_TRUE(menu.IsOpeningDone());
    EXPECT_FALSE(menu.openingVP->isPlaying());
    EXPECT_FALSE(menu.blackImg->gameObject().activeSelf());
    EXPECT_FALSE(menu.skipOpeningBtn->raycastTarget);
    // Taken right after the skip, so the time until the enter button opens covers the title video
    // alone.
    const double skipped = Time::time;
    ASSERT_TRUE(host().RunUntil([&] { return menu.enterGameBtn->raycastTarget; }, 10.0));
    // The title video's 4 s and a few frames to get it going again.
    EXPECT_NEAR(Time::time - skipped, 4.0, 0.2);
    EXPECT_EQ(MediaLog::Count(MediaEventKind::VideoEnd, "opening"), 0u);
}

TEST_F(StartupScenesTest, VideosThatNeverPrepareDoNotHangTheTitle) {
    struct Case {
        const char* name;
        int failures;
    };
    for (const Case& c : {Case{"the opening fails", 1}, Case{"both fail", 2}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        FreshData();
        // One failure is queued per video. The opening prepares first, so a count of 1 hits only
        // the opening and 2 hits the title as well.
        BootAt(GameConst::Scene_MainMenu, "", [&c] {
            for (int i = 0; i < c.failures; ++i) {
                VideoPlayer::FailNextPrepare("no decoder");
            }
        });
        auto& menu = Only<MainMenuSceneManager>();
        ASSERT_TRUE(host().RunUntil([&] { return menu.enterGameBtn->raycastTarget; }, 8.0));
        EXPECT_TRUE(menu.IsOpeningDone());
        EXPECT_TRUE(Log::Contains(LogLevel::Error, "[MainMenu] 開場影片無法播放"));
        // Compares two truths, so the title's error has to appear when both fail and must not
        // appear when only the opening does.
        EXPECT_EQ(Log::Contains(LogLevel::Error, "[MainMenu] 標題影片無法播放"), c.failures == 2);
        Tap("Canvas/EnterGameBtn");
        EXPECT_TRUE(RunUntilScene(GameConst::Scene_CreatePlayer, 3.0));
    }
}

class CreatePlayerTest : public StartupScenesTest {
protected:
    void Open() {
        BootAt(GameConst::Scene_CreatePlayer);
        // The panel is looked up while still inactive, so that the test can see it closed first.
        // It opens only once the curtain has cleared, and its component is fetched after that.
        panelObject = &At("Canvas/CreatePlayerPanel");
        EXPECT_FALSE(panelObject->activeSelf()) << "closed while the curtain clears";
        RunUntilClear();
        host().Step();
        ASSERT_TRUE(panelObject->activeSelf());
        panel = panelObject->GetComponent<CreatePlayerPanel>();
    }
    void Confirm(const std::string& name) {
        panel->input->SetTextAsTyped(name);
        Tap("Canvas/CreatePlayerPanel/OkBtn");
    }
    // Both point into the loaded scene and are not owned here. They are set by Open and must not
    // be used after a switch to another scene.
    GameObject* panelObject = nullptr;
    CreatePlayerPanel* panel = nullptr;
};

TEST_F(CreatePlayerTest, ARefusedNameShakesTheFieldWithItsTextAndStoresNothing) {
    Open();
    // The key is the string table entry expected as the message: 3 for the refused name and 2 for
    // an empty one.
    for (int key : {3, 2}) {
        Confirm(key == 3 ? "兔兔" : "");
        EXPECT_EQ(panel->errorMessage->text, StringTable::GetString(key));
        EXPECT_TRUE(panel->ani->GetCurrentAnimatorStateInfo(0).IsName(CreatePlayerPanel::ErrorState));
    }
    EXPECT_EQ(OneShots("name_error"), 2);
    EXPECT_FALSE(NewPlayerData::IsCreatePlayer());
    // At 0.25 s the field is caught off its place, and after 0.75 s in all it must be back at
    // exactly 0, so a shake leaves no offset behind.
    host().RunFor(0.25);
    EXPECT_NE(panel->input->transform().localPosition.x, 0) << "shaking";
    host().RunFor(0.5);
    EXPECT_FLOAT_EQ(panel->input->transform().localPosition.x, 0);
    EXPECT_EQ(SceneManager::ActiveSceneName(), GameConst::Scene_CreatePlayer);
}

TEST_F(CreatePlayerTest, ChoosingTheSexShowsItsFigureAndTheSameChoiceAgainDoesNothing) {
    Open();
    Tap("Canvas/CreatePlayerPanel/GirlBtn");
    EXPECT_EQ(panel->sex, CreatePlayerPanel::Girl);
    EXPECT_TRUE(panel->girlCharacter->activeSelf());
    EXPECT_FALSE(panel->boyCharacter->activeSelf());
    // Element 0 of a group is shown while its sex is chosen and element 1 while it is not, so the
    // girl's pair and the boy's pair are opposite.
    EXPECT_TRUE(panel->girlSelectGroup[0]->activeSelf());
    EXPECT_FALSE(panel->girlSelectGroup[1]->activeSelf());
    EXPECT_TRUE(panel->boySelectGroup[1]->activeSelf());
    EXPECT_TRUE(panel->ani->GetCurrentAnimatorStateInfo(0).IsName(CreatePlayerPanel::ChangeSexState));
    const auto sounds = OneShots("ui_button_1");
    EXPECT_EQ(sounds, 1);
    Tap("Canvas/CreatePlayerPanel/GirlBtn");
    // The button sound stands for the whole reaction: the count staying at 1 shows that the
    // repeated choice was ignored.
    EXPECT_EQ(OneShots("ui_button_1"), sounds);
}

TEST_F(CreatePlayerTest, AnAcceptedNameCreatesTheCharacterOnceEvenWhenConfirmedTwice) {
    Open();
    Tap("Canvas/CreatePlayerPanel/GirlBtn");
    int switches = 0;
    ScopedConnection c = Engine::OnSceneSwitch.Subscribe([&] { ++switches; });
    panel->input->SetTextAsTyped("  Ann ");
    auto& ok = *panel->okBtn->GetComponent<Zentrok::UISensorClick>();
    PointerEventData click;
    // Two clicks are delivered directly within one frame, without the pointer queue, and a normal
    // tap follows. Only the first of the three may create the player, since acceptance has to take
    // effect at once.
    ok.OnPointerClick(click);
    ok.OnPointerClick(click);
    Tap("Canvas/CreatePlayerPanel/OkBtn");
    EXPECT_TRUE(panel->IsAccepted());
    EXPECT_TRUE(NewPlayerData::IsCreatePlayer());
    EXPECT_EQ(NewPlayerData::PlayerName(), "  Ann ") << "never trimmed";
    EXPECT_EQ(NewPlayerData::Sex(), CreatePlayerPanel::Girl);
    EXPECT_EQ(NewPlayerData::Money(), NewPlayerData::StartMoney);
    EXPECT_EQ(NewPlayerData::GetBuildingCount(NewPlayerData::GrassID), 9) << "one new game, not two";
    EXPECT_EQ(OneShots("name_accepted"), 1);
    EXPECT_TRUE(panel->ani->GetCurrentAnimatorStateInfo(0).IsName(CreatePlayerPanel::ExitState));

    ASSERT_TRUE(RunUntilScene(GameConst::Scene_Story, 2.0));
    // Counted from before the first click up to the story, so a second accepted confirm would show
    // up as a second switch.
    EXPECT_EQ(switches, 1);
    // Saved: the next start goes straight to the first story.
    const auto main = nlohmann::json::parse(ReadData("Brakmoor/NewPlayerData.sav"));
    EXPECT_EQ(main["PlayerData"]["playerName"], "  Ann ");
    EXPECT_EQ(main["PlayerData"]["isCreatePlayer"], true);
}

} // namespace
