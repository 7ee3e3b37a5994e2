/*
 * Drives one RoleEntityTween directly with hand-made commands and compares its position, alpha,
 * scale and pictures with computed values. The fixture builds the role's widgets by hand, puts the
 * role on a stage of known size and counts each call of the advance callback. Tests then enter,
 * move, switch or quit the role and step frames until the tween is partly or fully done. Pictures
 * arrive through the asset loader some frames after the command, so timing is measured from the
 * arrival and not from the call.
 */
#include "framework/storymachine/RoleEntityTween.h"

#include "framework/services/AssetLoader.h"
#include "framework/storymachine/StoryCommand.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "tests/framework/SceneWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using namespace platform;
using namespace Zentrok::StoryMachine;

namespace {

// Positions in commands are fractions of this size: x=0.5 ends at 500 and y=0.5 at 300.
constexpr Vector2 StageSize{1000, 600};
// Sets how far outside the stage a role must stand to be hidden: x = -100 on the left, x = 1100 on
// the right, y = -400 below.
constexpr Vector2 PictureSize{200, 400};

class RoleEntityTweenTest : public testing_support::SceneWorld {
protected:
    void SetUp() override {
        SceneWorld::SetUp();
        auto sprite = std::make_shared<Sprite>("God_001");
        sprite->size = PictureSize;
        Resources::Add("Story Machine/Roles/God_001", sprite);
        GameObject::Create("Loader").AddComponent<Zentrok::GameService::AssetLoader>();
        Build([this] {
            auto& canvas = MakeCanvas();
            auto& stage = MakeWidget("Stage", canvas);
            stage.transformAs<RectTransform>()->sizeDelta = StageSize;
            auto& holder = GameObject::Create("Role");
            auto& body = MakeWidget("Root", holder);
            group = &body.AddComponent<CanvasGroup>();
            auto& entity = MakeWidget("Entity", body).AddComponent<Image>();
            auto& shadow = MakeWidget("Shadow", entity.gameObject()).AddComponent<Image>();
            role = &holder.AddComponent<RoleEntityTween>();
            role->root = body.transformAs<RectTransform>();
            role->canv = group;
            role->entity = &entity;
            role->shadow = &shadow;
            role->mask = &entity.gameObject().AddComponent<RectMask2D>();
            role->SetParent(&stage.transform());
        });
        // Stands in for the story going on to its next command, so a test can tell a missing
        // advance from a doubled one.
        role->Setup([this] { ++advances; });
        host().Step();
        // Drops what setting up has logged, so that later log checks see only messages of the test
        // itself.
        Log::Clear();
    }

    // The key stays Role_Enter for motions, changes and exits too, since the tests pick the action
    // by calling the method themselves.
    static StoryCommand Command(std::vector<std::string> arguments, float duration = 0) {
        StoryCommand command;
        command.key = "Role_Enter";
        command.target = "God";
        command.arguments = std::move(arguments);
        command.duration = duration;
        return command;
    }

    // Steps until the picture has arrived; the time it did.
    double WaitForPicture() {
        // The loop ends as soon as any sprite is set, an old one included. It therefore waits for
        // a new picture only if the role had none before, which is why the looping tests dispose
        // of the role between cases.
        for (int i = 0; i < 10 && !role->entity->sprite; ++i) {
            host().Step();
        }
        EXPECT_TRUE(role->entity->sprite);
        return Time::time;
    }

    Vector2 At() const { return role->root->anchoredPosition(); }

    RoleEntityTween* role = nullptr;
    CanvasGroup* group = nullptr;
    int advances = 0;
};

// How far out-sine is after `frames` of half a second's 15.
float OutSine(int frames) {
    // At frame 5 this is sin(30°) = 0.5, at frame 15 it is 1. The cap keeps later frames at 1
    // instead of letting the sine fall again.
    return static_cast<float>(std::sin(std::numbers::pi / 2 * std::min(1.0, frames / 15.0)));
}

TEST_F(RoleEntityTweenTest, EntrancesStartBesideTheStageOrFadeAndEaseOutToTheirPlace) {
    struct Case {
        const char* pair;
        Vector2 start;
        bool fades;
    };
    // 0.3 of 1000 gives x = 300, the same end for all four entrances; only the start and the fade
    // differ.
    const Vector2 end{0.3f * StageSize.x, 0};
    const std::vector<Case> cases{
        {"l=0.3", {-PictureSize.x / 2, 0}, false},
        {"r=0.3", {StageSize.x + PictureSize.x / 2, 0}, false},
        {"b = 0.3", {end.x, -PictureSize.y}, false},
        {"c=0.3", end, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pair);
        // Clears the picture of the case before, so that the wait below stops on the frame the new
        // one arrives.
        role->Dispose();
        advances = 0;
        role->EnterStory(Command({"God_001", c.pair}));
        WaitForPicture();
        EXPECT_EQ(role->entity->rectTransform().sizeDelta, PictureSize) << "shown at its native size";
        // The entry starts on the frame the picture arrives; check it frame by frame against out-sine.
        for (int frame = 1; frame <= 15; ++frame) {
            // For "l=0.3" the path runs from -100 to 300, so at frame 5, halfway by out-sine, x
            // should be 100.
            const Vector2 expected = c.start + (end - c.start) * OutSine(frame);
            ASSERT_NEAR(At().x, expected.x, 0.5f) << "frame " << frame;
            ASSERT_NEAR(At().y, expected.y, 0.5f) << "frame " << frame;
            ASSERT_NEAR(group->alpha, c.fades ? OutSine(frame) : 1, 1e-3) << "frame " << frame;
            ASSERT_EQ(advances, frame == 15 ? 1 : 0) << "frame " << frame << ": duration 0 goes on at the end";
            // Stepping comes after the checks because the frame on which the picture arrived
            // already counts as frame 1 of the tween.
            host().Step();
        }
        host().Steps(3);
        EXPECT_EQ(advances, 1) << "once";
    }
}

TEST_F(RoleEntityTweenTest, ExitsLeaveBySidesOrFadeAndRecycleTheRole) {
    struct Case {
        const char* pair;
        Vector2 end;
        float endAlpha;
    };
    // The role stands at x = 500 before each exit. Sideways exits change x, while "b" and "f" keep
    // 500, and only "f" touches the alpha.
    const std::vector<Case> cases{
        {"l=0, 0.2", {-PictureSize.x / 2, 0}, 1},
        {"r=0", {StageSize.x + PictureSize.x / 2, 0}, 1},
        {"b=0", {500, -PictureSize.y}, 1},
        {"f=0", {500, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pair);
        role->EnterStory(Command({"God_001", "c=0.5", "0"}, -1));
        WaitForPicture();
        // Lets the half-second entrance finish, so the exit starts from a settled place and full
        // alpha.
        host().RunFor(0.6);
        int quits = 0;
        // Reset after the entrance, so the count below belongs to the exit alone.
        advances = 0;
        role->QuitStory(Command({c.pair}), [&quits](IRole&) { ++quits; });
        host().RunFor(0.6);
        EXPECT_NEAR(At().x, c.end.x, 1e-3);
        EXPECT_NEAR(At().y, c.end.y, 1e-3);
        EXPECT_FLOAT_EQ(group->alpha, c.endAlpha);
        EXPECT_EQ(quits, 1);
        EXPECT_EQ(advances, 1);
        role->Dispose();
        EXPECT_FALSE(role->gameObject().activeSelf());
        EXPECT_FALSE(role->entity->sprite);
    }
}

TEST_F(RoleEntityTweenTest, MotionsMoveScaleAndOrderTogetherAndAMissingPictureGoesOn) {
    role->EnterStory(Command({"God_001", "c=0"}, -1));
    WaitForPicture();
    host().RunFor(0.6);
    // The second child gives the role something to be ordered against; with a single child, index
    // 1 could not be reached.
    Build([this] { GameObject::Create("Other", role->transform().parent()); });
    ASSERT_EQ(role->transform().GetSiblingIndex(), 0);
    // "x=0.5:1" carries its own time of 1 s, while the other pairs take the usual half second.
    // After 0.6 s y and scale have arrived and x is still on its way; at 1.1 s x has arrived as
    // well.
    role->MakeMotion(Command({"x=0.5:1", "y = 0.5", "s=2", "o=1"}));
    EXPECT_EQ(role->transform().GetSiblingIndex(), 1) << "the order changes at once, in front of the other";
    host().RunFor(0.6);
    EXPECT_FLOAT_EQ(role->root->localScale.x, 2);
    EXPECT_FLOAT_EQ(At().y, 0.5f * StageSize.y);
    EXPECT_LT(At().x, 0.5f * StageSize.x);
    EXPECT_EQ(advances, 0) << "the slowest pair sets the end";
    host().RunFor(0.5);
    EXPECT_FLOAT_EQ(At().x, 0.5f * StageSize.x);
    EXPECT_EQ(advances, 1);

    // Nothing to show and nothing to wait for: logged, and on at once.
    advances = 0;
    role->EnterStory(Command({"Missing", "l=0"}));
    host().Steps(3);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "no picture at \"Story Machine/Roles/Missing\""));
    EXPECT_EQ(advances, 1);
}

TEST_F(RoleEntityTweenTest, PictureChangesCrossFadeFlashSqueezeOrPunch) {
    role->EnterStory(Command({"God_001", "c=0"}, -1));
    WaitForPicture();
    host().RunFor(0.6);
    const auto first = role->entity->sprite;
    auto second = std::make_shared<Sprite>("God_002");
    // A size unlike the first picture's 200 by 400 shows that the image is resized along with the
    // change.
    second->size = {300, 300};
    Resources::Add("Story Machine/Roles/God_002", second);

    role->SwitchIllus(Command({"God_002", "sdw"}));
    WaitForPicture();
    host().Steps(2);
    EXPECT_EQ(role->entity->sprite, second);
    EXPECT_EQ(role->entity->rectTransform().sizeDelta, Vector2(300, 300));
    EXPECT_EQ(role->shadow->sprite, first) << "the previous picture fades out over the new one";
    EXPECT_GT(role->shadow->color.a, 0.5f);
    EXPECT_FALSE(role->mask->enabled());
    host().RunFor(0.6);
    EXPECT_FLOAT_EQ(role->shadow->color.a, 0);

    role->SwitchIllus(Command({"God_001", "fls"}));
    host().Steps(3);
    EXPECT_FALSE(role->shadow->sprite) << "a flash is the shadow alone, masked to the picture";
    EXPECT_TRUE(role->mask->enabled());
    // The flash takes the size of the picture coming in, 200 by 400, and not the 300 by 300 of the
    // one it replaces.
    EXPECT_EQ(role->shadow->rectTransform().sizeDelta, PictureSize);

    role->SwitchIllus(Command({"God_002", "sqz"}));
    // Three frames land in the middle of the squeeze; after the full time the scale must be back
    // at exactly 1, or later changes would start from a distorted picture.
    host().Steps(3);
    EXPECT_NE(role->entity->transform().localScale, Vector3(1, 1, 1));
    host().RunFor(0.6);
    EXPECT_EQ(role->entity->transform().localScale, Vector3(1, 1, 1));

    role->SwitchIllus(Command({"God_001", "vib"}));
    host().Steps(4);
    EXPECT_GT(std::abs(role->entity->rectTransform().anchoredPosition().x), 1);
    host().RunFor(0.6);
    EXPECT_NEAR(role->entity->rectTransform().anchoredPosition().x, 0, 1e-3);
    // The count is not reset after the entrance, so 4 for four changes also shows that the
    // entrance with duration -1 called no advance.
    EXPECT_EQ(advances, 4) << "each change of a duration-0 command goes on when its picture is in";
}

} // namespace
