/*
 * Follows the bunny through its hitting routine and checks what it leaves in the scene and in the
 * save. A press goes through OnTouchBeliever into the hub's hitting queue; on the next frame the
 * bunny takes it up, vanishes, strikes the believers in press order and returns to its stand
 * position. The tests step the host and read isHitting, the clip names and the lights to time
 * this. SetUp only boots: Enter makes the player and loads Home, while the tests on the record and
 * the cloth do those steps themselves to act in between.
 */
#include "home/temple/PimoBehaviour.h"

#include "core/data/NewPlayerData.h"
#include "home/buildmode/BuildModeManager.h"
#include "home/temple/Believer.h"
#include "home/temple/BelieverManager.h"
#include "home/temple/HittingSchedule.h"
#include "home/temple/HomeManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/media/MediaLog.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/store/SaveStore.h"
#include "tests/home/temple/HomeWorld.h"

#include <cmath>
#include <map>

using namespace platform;

namespace home_tests {
namespace {

class PimoBehaviourTest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        // At 60 frames a second every time of the hitting routine falls on a frame.
        frameRate = 60;
        // The rate has to be set before this call, which copies it into the host's options. At 60
        // the host also runs with a fixed frame rate.
        BootContent();
    }

    // A new player's home scene once the first wave has shown.
    void Enter() {
        // Builds on the boot from SetUp instead of booting again, so a test can leave Home and
        // enter it a second time.
        MakePlayer();
        LoadHome();
        host().Steps(Frames(2.5));
    }

    static Believer& Made(const std::string& key) {
        // The parent matters: Believers() walks the children of charactersTrans, so a believer
        // made here is found like a spawned one.
        GameObject* made = Instantiate(Resources::Load<Prefab>("Prefab/Believer/" + key), &*Hub().charactersTrans);
        made->name = key;
        made->SetActive(true);
        return *made->GetComponent<Believer>();
    }

    static PimoBehaviour& Bunny() { return *Hub().pimoBehaviour; }
    static std::string Clip() { return Bunny().ani->GetCurrentAnimatorStateInfo(0).name; }
    static bool Struck(const Believer& believer) {
        // Searching back from position 0 can match at the start alone, which makes this a prefix
        // test that ignores the rest of the clip's name.
        return believer.anim->GetCurrentAnimatorStateInfo(0).name.rfind("OnHit", 0) == 0;
    }

    // The shown believers, the first `count` of them.
    static std::vector<Believer*> Shown(std::size_t count) {
        std::vector<Believer*> shown;
        for (Believer* believer : Believers()) {
            // Gives fewer than count when not enough are shown, so a caller that needs an exact
            // number checks the size first.
            if (believer->gameObject().activeSelf() && shown.size() < count) {
                shown.push_back(believer);
            }
        }
        return shown;
    }

    static std::size_t BunnySounds() {
        std::size_t heard = 0;
        for (const MediaRecord& record : MediaLog::OfKind(MediaEventKind::OneShot)) {
            heard += record.clip.rfind("pimo_", 0) == 0 ? 1 : 0;
        }
        return heard;
    }
};

TEST_F(PimoBehaviourTest, ThreePressesMakeOneRunStruckInPressOrder) {
    Enter();
    const std::vector<Believer*> pressed = Shown(3);
    ASSERT_EQ(pressed.size(), 3u);
    for (Believer* believer : pressed) {
        believer->OnTouchBeliever();
    }
    EXPECT_EQ(Hub().hittingSchedule->hittingQueue.size(), 3u);

    EXPECT_FALSE(Bunny().effectLight->gameObject().activeSelf()) << "no strike light on a standing bunny";
    // Each map is filled once per believer, on the first frame its hit clip is seen, so the
    // distance and the light are those of the strike itself.
    std::map<const Believer*, double> hitAt;
    std::map<const Believer*, bool> lightAt;
    std::map<const Believer*, float> bunnyOff;
    int vanishes = 0;
    int returns = 0;
    std::string lastClip = Clip();
    // -1 stands for not seen yet. The return is looked for only once start is set, so the idle
    // frames before the run are not taken for it.
    double start = -1;
    double back = -1;
    for (int frame = 0; frame < Frames(4) && back < 0; ++frame) {
        host().Step();
        if (start < 0 && Bunny().isHitting) {
            start = Time::time;
        }
        for (const Believer* believer : pressed) {
            if (!hitAt.contains(believer) && Struck(*believer)) {
                hitAt[believer] = Time::time - start;
                bunnyOff[believer] =
                    Vector3::Distance(Bunny().transform().position(), believer->HitPoint()->position());
                lightAt[believer] = Bunny().effectLight->gameObject().activeSelf();
            }
        }
        // Counts changes of clip rather than frames spent in one, so a disappearance counts once
        // however many frames it lasts.
        if (Clip() != lastClip) {
            lastClip = Clip();
            vanishes += lastClip.rfind("Disappear", 0) == 0 ? 1 : 0;
            returns += lastClip.rfind("Appear", 0) == 0 ? 1 : 0;
        }
        if (start >= 0 && !Bunny().isHitting) {
            back = Time::time - start;
        }
    }
    ASSERT_GE(start, 0) << "the routine starts on the first frame after the presses";
    ASSERT_EQ(hitAt.size(), 3u);
    // Half a frame, about 0.0083 s at 60 frames a second, so a time that is a whole frame off
    // fails.
    const double half = 0.5 / frameRate;
    // In frames from the start: the first hit falls on 37 (0.61667 s), the second on 87 (1.45 s),
    // the third 33 later on 120 (2 s), and the return on 162 (2.7 s).
    EXPECT_NEAR(hitAt[pressed[0]], 0.61667, half);
    EXPECT_NEAR(hitAt[pressed[1]], 0.25 + 1.1 + 0.1, half);
    EXPECT_NEAR(hitAt[pressed[2]] - hitAt[pressed[1]], 0.55, half);
    EXPECT_NEAR(back, 0.25 + 1.1 + 0.1 + 0.55 + 0.45 + 0.25, half);
    // One vanish and one return for three strikes: the bunny goes from believer to believer
    // without returning to its stand in between.
    EXPECT_EQ(vanishes, 1);
    EXPECT_EQ(returns, 1);
    for (const Believer* believer : pressed) {
        // The trembling squash moves the hit point a little after the bunny has jumped to it.
        EXPECT_LT(bunnyOff[believer], 0.25f) << "the bunny strikes from the believer's hit point";
    }
    EXPECT_EQ(Bunny().transform().position(), Bunny().standPos);
    EXPECT_TRUE(Bunny().boxCollider->enabled());
    EXPECT_EQ(lightAt, (std::map<const Believer*, bool>{{pressed[0], true}, {pressed[1], true}, {pressed[2], true}}));
    EXPECT_FALSE(Bunny().effectLight->gameObject().activeSelf()) << "the light goes with the return";
}

TEST_F(PimoBehaviourTest, APressAfterTheReturnStartsANewRunOnTheNextFrame) {
    Enter();
    const std::vector<Believer*> two = Shown(2);
    two[0]->OnTouchBeliever();
    ASSERT_TRUE(host().RunUntil([] { return Bunny().isHitting; }, 1));
    EXPECT_FALSE(Bunny().boxCollider->enabled()) << "the bunny cannot be pressed while it hits";
    ASSERT_TRUE(host().RunUntil([] { return !Bunny().isHitting; }, 3));
    two[1]->OnTouchBeliever();
    host().Step();
    EXPECT_TRUE(Bunny().isHitting);
    EXPECT_EQ(Clip(), "Disappear" + Bunny().standDir);
}

TEST_F(PimoBehaviourTest, TheBunnyFacesTheBelieverItStrikes) {
    Enter();
    struct Case {
        const char* kind;
        Vector3 walk;
        const char* suffix;
    };
    // A believer walking right faces right (-1) and is struck with the left-facing clips; the two-sided
    // kind turns its facing the same way.
    for (const Case& c : {Case{"ghost", {1, 0, 0}, "_L"}, Case{"ghost", {-1, 0, 0}, "_R"},
                          Case{"knight", {1, 0, 0}, "_L"}, Case{"knight", {-1, 0, 0}, "_R"}}) {
        SCOPED_TRACE(std::string(c.kind) + " to " + c.suffix);
        // The knight is built from its prefab, so its cases do not depend on the kinds the first
        // wave brings. The ghost cases take the first shown believer and so rely on that wave.
        Believer& believer = c.kind == std::string("ghost") ? *Shown(1).front() : Made(c.kind);
        host().Step();
        believer.CheckFaceDir(c.walk);
        believer.OnTouchBeliever();
        ASSERT_TRUE(host().RunUntil([] { return Clip().rfind("Atk", 0) == 0; }, 1));
        EXPECT_EQ(Clip(), std::string("Atk") + c.suffix);
        EXPECT_LT(Vector3::Distance(Bunny().transform().position(), believer.HitPoint()->position()), 0.25f);
        ASSERT_TRUE(host().RunUntil([] { return !Bunny().isHitting; }, 3));
        host().Steps(Frames(1));
    }
}

TEST_F(PimoBehaviourTest, InBuildModeTheHitLandsWithoutSoundShakeOrBackLight) {
    // Both modes run through the same body in a scene entered anew; the plain run proves that
    // sound, shake and light are noticed when they do occur.
    for (const bool buildMode : {false, true}) {
        SCOPED_TRACE(buildMode ? "build mode" : "outside build mode");
        Enter();
        if (buildMode) {
            Hub().buildModeManager->EnterBuildMode();
        }
        MediaLog::Clear();
        Believer& believer = *Shown(1).front();
        const std::string key = believer.Key();
        std::vector<std::string> died;
        ScopedConnection c = Believer::OnBelieverDie.Subscribe([&](const std::string& k) { died.push_back(k); });
        const Vector3 scene = Hub().sceneTrans->localPosition;
        bool shook = false;
        bool backLight = false;
        believer.OnTouchBeliever();
        for (int frame = 0; frame < Frames(3); ++frame) {
            host().Step();
            // Latched over the frames, because the shake and the light are over by the time the
            // loop ends and a check made then would miss them.
            shook = shook || Hub().sceneTrans->localPosition != scene;
            backLight = backLight || Bunny().hitBackLight->activeSelf();
        }
        EXPECT_EQ(died, std::vector<std::string>{key});
        EXPECT_EQ(shook, !buildMode);
        EXPECT_EQ(backLight, !buildMode);
        EXPECT_EQ(BunnySounds() > 0, !buildMode);
        EXPECT_FALSE(Bunny().hitBackLight->activeSelf());
        EXPECT_EQ(Hub().sceneTrans->localPosition, scene) << "the shake ends where it started";
        LeaveHome();
        host().Step();
    }
}

TEST_F(PimoBehaviourTest, TheFirstSceneOfANewRecordKeepsWhereTheSceneStandsTheBunny) {
    MakePlayer();
    // The precondition: a new record holds a zero position, which loading Home replaces with the
    // bunny's place in the scene. No frame is stepped, so this happens within the load.
    ASSERT_EQ(NewPlayerData::Instance().saved.PimoPosAndDir.pos, Vector3{});
    LoadHome();
    const Vector3 stand = Bunny().transform().position();
    EXPECT_NE(stand, Vector3{});
    EXPECT_EQ(NewPlayerData::Instance().saved.PimoPosAndDir, PimoPosAndDir(stand, Dir::left));
    // Read back from the save store, since the record in memory would match even if nothing had
    // been written.
    const auto written =
        SaveStore::Load<NewPlayerData::Record>(NewPlayerData::SaveKey, NewPlayerData::MainSaveFile(), {});
    EXPECT_EQ(written.PimoPosAndDir, PimoPosAndDir(stand, Dir::left));
}

TEST_F(PimoBehaviourTest, AWornClothWithoutAPictureKeepsTheDefaultAndTheSceneStillSetsUp) {
    MakePlayer();
    NewPlayerData::SetNowPimoCloth(999);
    LoadHome();
    host().Steps(Frames(2.5));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "bunny cloth 999 has no stand picture"));
    EXPECT_NE(Bunny().standSpriteLeft->sprite, nullptr);
    EXPECT_GT(ShownBelievers(), 0) << "the components set up after the bunny still run";
}

TEST_F(PimoBehaviourTest, TurningTheBunnyWritesTheRecordAndReplaysItsStandClip) {
    Enter();
    Bunny().SetStandDir(Dir::right);
    host().Step();
    EXPECT_EQ(Clip(), "Idle_R");
    EXPECT_EQ(Bunny().smoke->transform().localScale.x, -1);
    EXPECT_TRUE(Bunny().standSpriteRight->enabled());
    EXPECT_FALSE(Bunny().standSpriteLeft->enabled());
    const auto written =
        SaveStore::Load<NewPlayerData::Record>(NewPlayerData::SaveKey, NewPlayerData::MainSaveFile(), {});
    EXPECT_EQ(written.PimoPosAndDir.dir, Dir::right);

    // The move is checked on the transform and on the record in memory; unlike the turn above, the
    // save is not read back.
    Bunny().SetStandPos({-1, -2, 0});
    EXPECT_EQ(Bunny().transform().position(), Vector3(-1, -2, 0));
    EXPECT_EQ(NewPlayerData::Instance().saved.PimoPosAndDir.pos, Vector3(-1, -2, 0));
}

TEST_F(PimoBehaviourTest, TheBunnyDancesThroughTheBunnysCall) {
    Enter();
    Hub().believerManager->StartAutoSpawn();
    host().Step();
    EXPECT_TRUE(Bunny().isDancing);
    EXPECT_TRUE(Bunny().ani->GetBool(PimoBehaviour::IsDanceParameter));
    EXPECT_EQ(Clip(), "Dance_L");
    // 31 s is 1860 frames here. The test fixes that the dance is over by then, not the exact
    // moment it ends.
    host().Steps(Frames(31));
    EXPECT_FALSE(Bunny().isDancing);
    EXPECT_EQ(Clip(), "Idle_L");
}

} // namespace
} // namespace home_tests
