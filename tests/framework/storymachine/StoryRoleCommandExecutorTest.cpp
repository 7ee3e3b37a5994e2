/*
 * Drives the roles on stage through scripted Enter, Move, Motion, Quit, Illus and Bubble commands
 * and checks their position, facing, picture and pooling. Commands run in story order, and Rec
 * markers note the frame the story gets to, so the distance between two markers measures what lies
 * between them. With duration 0 the story waits for an animation to finish; with -1 it goes on
 * while the animation still runs, which is how several tests make actions overlap. Roles move
 * between an active pool, looked up by id, and a suspend pool of idle ones that later entries
 * reuse.
 */
#include "framework/storymachine/StoryRoleCommandExecutor.h"

#include "framework/storymachine/StoryRole.h"
#include "platform/core/Log.h"
#include "tests/framework/storymachine/StageWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stage_test;

namespace {

class StoryRoleCommandExecutorTest : public StageWorld {
protected:
    // Facing is "l" or "r". With perFacing "t" the role has a picture for each side; with "f" a
    // single picture is mirrored.
    static Cmd Enter(const std::string& id, const std::string& how, const std::string& x, const std::string& y,
                     float duration, const std::string& facing = "l", const std::string& perFacing = "f") {
        return {"Role_Enter", id, {how, "X=" + x, "Y=" + y, facing, perFacing}, duration, ""};
    }
    static Cmd Role(const std::string& suffix, const std::string& id, std::vector<std::string> arguments,
                    float duration) {
        return {"Role_" + suffix, id, std::move(arguments), duration, ""};
    }
    static Cmd Rec(const std::string& target, float duration = 0) { return {"Rec_Go", target, {}, duration, ""}; }

    // Throws when the role is absent, so the test fails with the id in its message instead of
    // going on with a null pointer.
    StoryRole& RoleOf(const std::string& id) const {
        StoryRole* role = roles->RoleOf(id);
        if (role == nullptr) {
            throw std::runtime_error("no role " + id + " on stage");
        }
        return *role;
    }
    // An empty result means that the role shows no sprite.
    std::string Picture(const std::string& id) const {
        const auto& sprite = RoleOf(id).render->sprite;
        return sprite ? sprite->path : "";
    }
};

TEST_F(StoryRoleCommandExecutorTest, StageFractionsMapTheMoveArea) {
    struct Case {
        std::string x, y;
        float worldX, worldY;
    };
    // The area is 5.4 wide and 1.42 high, so x = -2.7 + 5.4 * fraction and y = -1.166 + 1.42 *
    // fraction. For the last row that gives -2.7 + 1.35 = -1.35 and -1.166 + 0.71 = -0.456.
    const std::vector<Case> cases = {{"0", "0", -2.7f, -1.166f},
                                     {"1", "1", 2.7f, 0.254f},
                                     {"0.5", "0", 0, -1.166f},
                                     {"0.25", "0.5", -1.35f, -0.456f}};
    std::vector<Cmd> story;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // An entry in place has nothing to wait for: with duration 0 the story still goes on.
        story.push_back(Enter("R" + std::to_string(i), "in", cases[i].x, cases[i].y, 0));
    }
    story.push_back(Rec("placed"));
    Play(story);
    // The low limit of 30 frames keeps a stuck entry from running on; the assertion after it
    // reports the missing marker.
    RunUntilReached("placed", 30);
    ASSERT_NE(Reached("placed"), -1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].x + ", " + cases[i].y);
        const Vector3 at = RoleOf("R" + std::to_string(i)).transform().position();
        EXPECT_NEAR(at.x, cases[i].worldX, 1e-4);
        EXPECT_NEAR(at.y, cases[i].worldY, 1e-4);
    }
    EXPECT_TRUE(Log::Contains("Role Enter in place has no animation; going on : key is Role_Enter"));
}

TEST_F(StoryRoleCommandExecutorTest, AWalkInFromTheLeftTurnsRightAndArrivesAtItsPoint) {
    Play({Enter("God", "wl", "0.5", "0", 0, "l"), Rec("arrived")});
    host().Steps(2);
    StoryRole& god = RoleOf("God");
    // The walk starts at x = -4 and covers 4 / 30 = 0.133 a frame, so the tolerance leaves room
    // for one frame of walking but not for two.
    EXPECT_NEAR(god.transform().position().x, -4, 0.2);
    EXPECT_EQ(god.direction.NowDirection(), Direction_LR::Dir::Right);
    EXPECT_TRUE(god.IsWalking());
    EXPECT_EQ(Picture("God"), "Story/Roles/God_001");
    RunUntilReached("arrived");
    // 4 units at 4 units a second.
    EXPECT_NEAR(Reached("arrived"), 30, 2);
    EXPECT_NEAR(god.transform().position().x, 0, 1e-4);
    EXPECT_EQ(god.direction.NowDirection(), Direction_LR::Dir::Right);
    // The picture is drawn facing left, so facing right means a mirrored x scale. The "l" in the
    // command loses to the walking direction, and the role keeps that direction after it arrives.
    EXPECT_FLOAT_EQ(god.transform().localScale.x, -1);
    EXPECT_FALSE(god.IsWalking());
    // The walk cycle moves the inner role object, apart from the transform that carries the role
    // across the stage.
    EXPECT_EQ(god.role->localPosition, Vector3(0, 0, 0)) << "the walk cycle ends with the walk";
}

TEST_F(StoryRoleCommandExecutorTest, AJumpTakesHalfASecondAndThreeJumpsOnePointFifteen) {
    Play({Enter("God", "in", "0.5", "0", -1), Rec("start", -1), Role("Motion", "God", {"j"}, 0), Rec("j", -1),
          Role("Motion", "God", {"jp"}, 0), Rec("jp")});
    RunUntilReached("jp");
    // Each difference holds one jump command and the same hand-on frames, which cancel out when
    // the two are subtracted. That is why the check below can ask for exactly 18 frames (0.6 s),
    // while a single jump needs a range.
    const long once = Reached("j") - Reached("start");
    const long thrice = Reached("jp") - Reached("j");
    // 0.55 s, plus the frames a command takes to start and to hand on.
    EXPECT_GE(once, 17);
    EXPECT_LE(once, 20);
    EXPECT_EQ(thrice - once, 18) << "two more hops of 0.3 s";
    EXPECT_EQ(RoleOf("God").role->localPosition.y, 0);
}

TEST_F(StoryRoleCommandExecutorTest, ThePoolGrowsWhenMoreRolesEnterThanItHolds) {
    std::vector<Cmd> story;
    for (const char* id : {"A", "B", "C", "D", "E", "F"}) {
        story.push_back(Enter(id, "in", "0.5", "0.5", -1));
    }
    story.push_back(Rec("six", -1));
    story.push_back(Role("Quit", "F", {"f"}, 0));
    // F is idle again by now, so Ghost takes that role and gives it back. Were none idle, the pool
    // would have to grow to seven.
    story.push_back(Role("Quit", "Ghost", {"f"}, 0));
    story.push_back(Rec("left"));
    Play(story);
    RunUntilReached("six");
    EXPECT_EQ(roles->PoolSize(), 6);
    EXPECT_EQ(roles->activePool.size(), 6u);
    EXPECT_TRUE(roles->suspendPool.empty());
    // The reference stays good after F quits, because the object is recycled and not destroyed;
    // the checks after "left" rely on that.
    StoryRole& sixth = RoleOf("F");
    // Slots count from 0, so the sixth role has slot 5.
    EXPECT_EQ(sixth.slot, 5);
    EXPECT_EQ(sixth.transform().parent(), roles->activePoolRoot.Get());

    RunUntilReached("left");
    EXPECT_EQ(roles->PoolSize(), 6) << "the pool only grows";
    EXPECT_EQ(roles->activePool.size(), 5u);
    ASSERT_EQ(roles->suspendPool.size(), 1u) << "a role never entered is taken, named and recycled at once";
    EXPECT_EQ(roles->suspendPool.front(), static_cast<IRole*>(&sixth));
    EXPECT_EQ(sixth.Id(), "- role -");
    EXPECT_EQ(sixth.transform().parent(), roles->root.Get());
    EXPECT_FALSE(sixth.render->sprite) << "a recycled role shows nothing";
}

TEST_F(StoryRoleCommandExecutorTest, OnlyTheSpeakerBouncesAndALineEndResetsEveryone) {
    Play({Enter("God", "in", "0.2", "0", -1),
          Enter("Pimo", "wr", "0.8", "0", -1),
          {"Panel_Text", "God", {"0", "", "", ""}, 0, "Listen to me, little one."},
          Rec("after")});
    // Waits at most 60 frames for the typing to begin; the assertion after the loop catches a line
    // that never started.
    for (int i = 0; i < 60 && !panel->textRunner.IsRunning(); ++i) {
        host().Step();
    }
    ASSERT_TRUE(panel->textRunner.IsRunning());
    StoryRole& god = RoleOf("God");
    StoryRole& pimo = RoleOf("Pimo");
    EXPECT_TRUE(god.IsTalking());
    EXPECT_FALSE(pimo.IsTalking());
    EXPECT_TRUE(pimo.IsWalking()) << "3.2 units at 4 a second: still on its way";
    host().Steps(2);
    EXPECT_NE(god.role->localScale.y, 1);

    // Ending the line stops the speaker's bounce and also finishes Pimo's walk, though Pimo did
    // not speak.
    Tap();
    EXPECT_FALSE(god.IsTalking());
    EXPECT_EQ(god.role->localScale, Vector3(1, 1, 1));
    // A walk under a duration -1 command lands at once when a line ends.
    EXPECT_FALSE(pimo.IsWalking());
    // Fraction 0.8 is -2.7 + 4.32 = 1.62 in world units.
    EXPECT_NEAR(pimo.transform().position().x, StoryRole::StagePoint(0.8f, 0).x, 1e-4);
}

TEST_F(StoryRoleCommandExecutorTest, ARoleThatLeftAndCameBackStillBouncesOnItsLines) {
    // The same id leaves and enters again before it speaks, so the bounce has to reach the role
    // now on stage under that id, whichever pooled object it is.
    Play({Enter("God", "in", "0.5", "0", -1),
          Role("Quit", "God", {"f"}, -1),
          Enter("God", "in", "0.5", "0", -1),
          {"Panel_Text", "God", {"0", "", "", ""}, 0, "Back again."},
          Rec("after")});
    for (int i = 0; i < 60 && !panel->textRunner.IsRunning(); ++i) {
        host().Step();
    }
    EXPECT_TRUE(RoleOf("God").IsTalking());
}

TEST_F(StoryRoleCommandExecutorTest, ALateWalkOutNeverRecyclesARoleThatCameBack) {
    // With -1 on the Quit, the second Enter comes while the walk out is still pending. The two
    // Moves overlap in the same way, the later one aiming at x = -2.7 + 0.75 * 5.4 = 1.35.
    Play({Enter("God", "in", "0.5", "0", -1), Role("Quit", "God", {"wl"}, -1), Enter("God", "in", "1", "0", -1),
          Role("Move", "God", {"", "X=0", "Y=0"}, -1), Role("Move", "God", {"", "X=0.75", "Y=0"}, -1),
          Rec("check", 3)});
    RunUntilReached("check");
    // Three more seconds let the old walk out run past its end, which is when a late recycle would
    // strike.
    host().Steps(90);
    StoryRole& god = RoleOf("God");
    EXPECT_EQ(roles->activePool.count("God"), 1u);
    // The pool holds five roles, one of them on stage as God. A late recycle would put that one
    // here as well and leave no God in the active pool.
    EXPECT_EQ(roles->suspendPool.size(), 4u);
    // The second walk took over from the first: it ends where the last Move asked.
    EXPECT_NEAR(god.transform().position().x, StoryRole::StagePoint(0.75f, 0).x, 1e-4);
    EXPECT_FALSE(god.IsWalking());
}

TEST_F(StoryRoleCommandExecutorTest, PicturesBubblesAndMotions) {
    // Set before Play because the player's picture depends on it: 1 gives the "g" picture.
    sex = 1;
    Play({Enter("player", "in", "0.5", "0", -1), Enter("Cat", "in", "0.2", "0", -1, "r", "t"),
          Enter("God", "in", "0.8", "0", -1), Role("Illus", "God", {"002"}, 0), Role("Bubble", "God", {"3"}, 0),
          Role("Motion", "God", {"a", "0.5"}, 0), Rec("shown", 0.5), Role("Motion", "Cat", {"m"}, 0), Rec("turned", -1),
          Role("Bubble", "God", {"-1"}, 0), Role("Motion", "God", {"wave"}, 0), Rec("done")});
    RunUntilReached("shown");
    host().Steps(2);
    EXPECT_EQ(Picture("player"), "Story/Roles/player_g_001");
    EXPECT_EQ(Picture("Cat"), "Story/Roles/Cat_001_R");
    EXPECT_FLOAT_EQ(RoleOf("Cat").transform().localScale.x, 1) << "a role with a picture per facing is not mirrored";
    EXPECT_EQ(Picture("God"), "Story/Roles/God_002");
    EXPECT_FLOAT_EQ(RoleOf("God").render->color.a, 0.5f);
    // The dump lists the roles in the order they entered, so God, the third, is at index 2.
    const auto god = Stage("Role")["roles"][2];
    EXPECT_EQ(god["id"], "God");
    EXPECT_EQ(god["bubble"]["emotion"], 3);
    EXPECT_EQ(god["bubble"]["picture"], "Story/Emotion/Emotion_3");

    RunUntilReached("turned");
    // A turn with a picture change: 0.15 s down to nothing and 0.15 s back.
    EXPECT_GE(Reached("turned") - Reached("shown"), 9);
    // The turn swaps the picture between shrinking and growing back, so the new side shows by now.
    host().Steps(3);
    EXPECT_EQ(Picture("Cat"), "Story/Roles/Cat_001_L");
    RunUntilReached("done");
    EXPECT_TRUE(Stage("Role")["roles"][2]["bubble"].is_null());
    // The unknown motion "wave" is logged and passed over; "done" is still reached although its
    // duration is 0.
    EXPECT_TRUE(Log::Contains("Role Motion 指令參數錯誤 : key is Role_Motion"));
}

} // namespace
