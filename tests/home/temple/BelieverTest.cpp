/*
 * Drives believers through a simulated home scene frame by frame and checks their wandering,
 * facing, queueing for a strike, death, money and the god's call. The fixture boots the content,
 * then a test loads the scene through Alone, which leaves one believer, and may add another kind
 * with Made. Input arrives as pointer taps or as direct calls on a believer, and the host's steps
 * carry it through states, tweens and the shared manager. Where a clip or a state is checked,
 * frames have run since the input that changed it.
 */
#include "home/temple/Believer.h"

#include "core/data/NewPlayerData.h"
#include "framework/objects/RandomPosInBox.h"
#include "home/temple/BelieverManager.h"
#include "home/temple/Believer_Dir.h"
#include "home/temple/GodLightEffectManager.h"
#include "home/temple/HittingSchedule.h"
#include "home/temple/HomeManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Pointer.h"
#include "tests/home/temple/HomeWorld.h"

using namespace platform;

namespace home_tests {
namespace {

class BelieverTest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        BootContent();
    }

    // The home scene with one believer left on the ground (the register still counts 16, so no wave
    // comes to replace the others).
    Believer& Alone(int level = 0) {
        MakePlayer(level);
        LoadHome();
        // Two seconds and one frame pass before the list is taken, so believers are present by
        // then; front() on an empty list would be undefined.
        host().Steps(Frames(2) + 1);
        std::vector<Believer*> all = Believers();
        // Starting at 1 spares the believer whose reference is returned, and destroying at once
        // means the next frame already runs without the others.
        for (std::size_t i = 1; i < all.size(); ++i) {
            Object::DestroyImmediate(&all[i]->gameObject());
        }
        return *all.front();
    }

    // One more believer of a kind, shown on the ground.
    static Believer& Made(const std::string& key) {
        GameObject* made = Instantiate(Resources::Load<Prefab>("Prefab/Believer/" + key), &*Hub().charactersTrans);
        made->name = key;
        made->SetActive(true);
        return *made->GetComponent<Believer>();
    }

    static std::string Clip(const Believer& believer) { return believer.anim->GetCurrentAnimatorStateInfo(0).name; }
};

TEST_F(BelieverTest, WandersIdlesThreeSecondsAndWandersAgain) {
    Believer& believer = Alone();
    // Waiting for a walk to begin and then to end pins down the start of the idle time; counting
    // from an arbitrary frame could include part of a walk.
    ASSERT_TRUE(host().RunUntil([&] { return believer.IsMoving(); }, 5));
    ASSERT_TRUE(host().RunUntil([&] { return !believer.IsMoving(); }, 20));
    host().Step();
    EXPECT_EQ(Clip(believer), "Idle");
    const long idleFrom = Time::frameCount;
    ASSERT_TRUE(host().RunUntil([&] { return believer.IsMoving(); }, 5));
    EXPECT_NEAR(Time::frameCount - idleFrom, Frames(3), 1) << "3 s of idling";
    EXPECT_EQ(Clip(believer), "Walk");
    // Copied by value at the start of the walk, so the distance check after the arrival still
    // measures against this walk's goal.
    const Vector3 target = believer.movePos;
    const auto& box = *Manager().movePos;
    EXPECT_TRUE(target.x >= box.Min().x && target.x <= box.Max().x && target.y >= box.Min().y &&
                target.y <= box.Max().y);
    ASSERT_TRUE(host().RunUntil([&] { return !believer.IsMoving(); }, 20));
    EXPECT_NEAR(Vector3::Distance(believer.transform().position(), target), 0, 1e-4);
}

// A plain believer turns through the sign of localScale.x, -1 for right and 1 for left. The sign
// of the direction's x decides, not its share of the walk: {-0.5, 2, 0} goes mostly upward and
// still turns it left.
TEST_F(BelieverTest, FacingFollowsTheWalkAndAStraightUpWalkKeepsIt) {
    Believer& plain = Alone();
    plain.CheckFaceDir({1, 0, 0});
    EXPECT_EQ(plain.Dir(), Dir::right);
    EXPECT_EQ(plain.transform().localScale.x, -1);
    plain.CheckFaceDir({0, 2, 0});
    EXPECT_EQ(plain.Dir(), Dir::right) << "no horizontal part keeps the facing";
    EXPECT_EQ(plain.transform().localScale.x, -1);
    plain.CheckFaceDir({-0.5f, 2, 0});
    EXPECT_EQ(plain.Dir(), Dir::left);
    EXPECT_EQ(plain.transform().localScale.x, 1);

    // The cast to a reference throws std::bad_cast if the knight prefab carries another kind of
    // believer. This kind leaves its own scale alone and selects clips by suffix: with dir at
    // "_R", PlayAni("Walk") plays "Walk_R".
    auto& twoSided = dynamic_cast<Believer_Dir&>(Made("knight"));
    host().Step();
    twoSided.CheckFaceDir({1, 0, 0});
    EXPECT_EQ(twoSided.Dir(), Dir::right);
    EXPECT_EQ(twoSided.dir, "_R");
    EXPECT_EQ(twoSided.transform().localScale.x, 1) << "only the hit point's parent is mirrored";
    EXPECT_EQ(twoSided.hitPointCenter->localScale.x, -1);
    twoSided.PlayAni("Walk");
    host().Step();
    EXPECT_EQ(Clip(twoSided), "Walk_R");
    twoSided.CheckFaceDir({0, -1, 0});
    EXPECT_EQ(twoSided.dir, "_R");
}

TEST_F(BelieverTest, APressQueuesTheBelieverOnceAndItTremblesUntilTheStrike) {
    Believer& believer = Alone();
    ASSERT_TRUE(host().RunUntil([&] { return !believer.IsMoving(); }, 20));
    Pointer::Tap(believer.gameObject());
    host().Steps(2);
    HittingSchedule& queue = *Hub().hittingSchedule;
    ASSERT_TRUE(queue.IsContain(believer));
    EXPECT_TRUE(believer.IsWaitingForHit());
    EXPECT_FALSE(believer.myCollider->enabled());
    EXPECT_EQ(believer.state, believer.waitState.get());
    EXPECT_EQ(Clip(believer), "Scared");

    Pointer::Tap(believer.gameObject());
    host().Steps(2);
    EXPECT_EQ(queue.hittingQueue.size(), 1u) << "a pressed believer cannot be pressed again";
    // GetNextBeliever also takes the entry out, which is why HasBeliever is false right after it
    // and why the queue's size is checked before.
    EXPECT_EQ(queue.GetNextBeliever(), &believer);
    EXPECT_FALSE(queue.HasBeliever());

    // The tremble keeps the facing's sign and swings between 0.8 and 0.96 of it.
    const float x = believer.transform().localScale.x;
    // The tolerance accepts 0.6 to 1.0, whichever phase of the swing this frame falls in. A second
    // later a positive product of the two scales shows that the sign has not flipped.
    EXPECT_NEAR(std::abs(x), 0.8f, 0.2f);
    host().Steps(Frames(1));
    EXPECT_GT(believer.transform().localScale.x * x, 0);
}

// Timeline from OnHit: white material and half height at once, flash over by 0.2 s, knockback
// finished but no death at 0.7 s, death reported by 0.8 s. The register drops with the death, and
// the object is gone one frame later.
TEST_F(BelieverTest, TheStrikeFlashesKnocksBackAndKills) {
    Believer& believer = Alone();
    std::vector<std::string> died;
    // Declared after the vector its handler writes to, so it is destroyed before that vector.
    ScopedConnection c = Believer::OnBelieverDie.Subscribe([&](const std::string& key) { died.push_back(key); });
    // A walk left running would move the believer as well, and x0 + kbDist would no longer be
    // where the knockback ends.
    believer.moveTween.Kill();
    believer.CheckFaceDir({-1, 0, 0});
    const float x0 = believer.transform().position().x;
    const int before = Manager().BelieverCount();
    believer.OnHit();
    auto* renderer = believer.GetComponentsInChildren<SpriteRenderer>().front();
    EXPECT_EQ(renderer->sharedMaterial, believer.whiteMat);
    EXPECT_EQ(believer.transform().localScale.y, 0.5f);
    host().Steps(Frames(0.2));
    EXPECT_NE(renderer->sharedMaterial, believer.whiteMat) << "the flash lasts 0.15 s";
    host().Steps(Frames(0.5));
    ASSERT_TRUE(died.empty());
    EXPECT_NEAR(believer.transform().position().x, x0 + believer.kbDist, 1e-3) << "thrown toward +x";
    host().Steps(Frames(0.1));
    EXPECT_EQ(died, (std::vector<std::string>{"ghost"})) << "0.78 s after the strike";
    EXPECT_EQ(Manager().BelieverCount(), before - 1);
    host().Step();
    EXPECT_TRUE(Believers().empty());
}

// The two factors multiply: 5 becomes 15 at level 40, and 5 * 3 * 3 = 45 while the bunny's call
// runs.
TEST_F(BelieverTest, MoneyTriplesAtLevelFortyAndAgainDuringTheBunnysCall) {
    Believer& believer = Alone(40);
    believer.SetMoney(5);
    EXPECT_EQ(believer.money, 15);
    Manager().StartAutoSpawn();
    believer.SetMoney(5);
    EXPECT_EQ(believer.money, 45);
    // After 31 s the call is over, yet money keeps its 45 because the factors are applied inside
    // SetMoney. The last SetMoney, at level 39, yields the bare 5, so neither factor is left.
    host().RunFor(31);
    EXPECT_EQ(believer.money, 45) << "fixed at creation";
    NewPlayerData::Instance().saved.level = 39;
    believer.SetMoney(5);
    EXPECT_EQ(believer.money, 5);
}

TEST_F(BelieverTest, GodsCallLeadsToTheSpotAndTheLightUnlessPressedFirst) {
    Believer& walker = Alone();
    Believer& pressed = Made("farmer");
    host().Step();
    Manager().StartAutoSuicide();
    host().Step();
    EXPECT_EQ(walker.state, walker.suicideState.get());
    EXPECT_EQ(walker.movePos, Manager().AutoSuicidePos());
    // The press comes after the call has begun and still wins: the farmer goes to waitState and
    // stays out of the walk to the spot.
    pressed.OnTouchBeliever();
    host().Step();
    EXPECT_EQ(pressed.state, pressed.waitState.get());

    // The bunny strikes the pressed one where it trembles; the other dies in the god's light.
    std::vector<std::string> died;
    Vector3 pressedDiedAt;
    ScopedConnection c = Believer::OnBelieverDie.Subscribe([&](const std::string& key) {
        died.push_back(key);
        if (key == "farmer") {
            // Read inside the handler, since the believer's object is destroyed soon after its
            // death and could not be asked once the run is over.
            pressedDiedAt = pressed.transform().position();
        }
    });
    ASSERT_TRUE(host().RunUntil([&] { return died.size() == 2; }, 30));
    EXPECT_EQ(died, (std::vector<std::string>{"farmer", "ghost"}));
    EXPECT_NE(pressedDiedAt, Manager().AutoSuicidePos());
    auto& lights = GodLightEffectManager::instance->transform();
    ASSERT_EQ(lights.childCount(), 1) << "one light, for the believer that reached the spot";
    EXPECT_TRUE(lights.GetChild(0)->gameObject().activeSelf());
}

TEST_F(BelieverTest, TheGodsCallEndingTurnsWalkersBackToWandering) {
    Believer& believer = Alone();
    Manager().StartAutoSuicide();
    host().Steps(2);
    ASSERT_EQ(believer.state, believer.suicideState.get());
    // Completing the shared countdown tween ends the call at once instead of waiting it out; the
    // next step is the frame in which the believer returns to normalState.
    BelieverManager::suicideCountTween.Complete(true);
    host().Step();
    EXPECT_FALSE(believer.IsSuicide);
    EXPECT_EQ(believer.state, believer.normalState.get());
    EXPECT_NE(believer.movePos, Manager().AutoSuicidePos());
    // The same 30 s are the limit for both deaths in the test of the running call, so a believer
    // still alive after them is no longer bound for the spot.
    host().RunFor(30);
    EXPECT_EQ(Believers().size(), 1u);
}

} // namespace
} // namespace home_tests
