/*
 * Checks the slide-in and scale-in effects, which bring a list of graphics to their rest poses one
 * after another. Graphic i starts at delay + i * 0.07 s and its tween lasts 0.26 s. The call
 * returns delay + count * 0.07 s, the time at which a following graphic would start, while the
 * callback waits for the last tween to end. Tests start an effect on the shared panel, step frames
 * of 0.01 s, and compare poses and callback frames with those sums.
 */
#include "framework/ui/UIScaleInEffect.h"
#include "framework/ui/UISlideInEffect.h"
#include "platform/core/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/framework/SceneWorld.h"

#include <vector>

using namespace platform;
using Zentrok::UIScaleInEffect;
using Zentrok::UISlideInEffect;

namespace {

// At 100 frames a second every stagger step of 0.07 s falls on a frame.
class UIEntranceEffectTest : public testing_support::SceneWorld {
protected:
    void SetUp() override {
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): at 100 frames a second, not SceneWorld's 30
        GameWorld::SetUp();
        BootAt(100);
        canvas = &MakeCanvas();
        panel = &MakeWidget("Panel", *canvas);
    }
    // Graphics at x = 0, 100, 200, ... with alpha 0.8.
    std::vector<Image*> AddImages(int count) {
        std::vector<Image*> out;
        for (int i = 0; i < count; ++i) {
            Image& img = MakeImage("Item" + std::to_string(i), *panel);
            img.transform().localPosition = {100.0f * i, 0, 0};
            // Below 1 on purpose: a fade that ended at full alpha instead of the graphic's own
            // would show up.
            img.color.a = 0.8f;
            out.push_back(&img);
        }
        return out;
    }
    // The graphics are listed after the component is added, so they have to be in place before the
    // test starts the effect. An empty list is a valid case.
    template <typename Effect> Effect& AddEffect(const std::vector<Image*>& images) {
        auto& effect = panel->AddComponent<Effect>();
        for (Image* img : images) {
            effect.graphics.emplace_back(img);
        }
        return effect;
    }
    int Frame() const { return static_cast<int>(Time::frameCount); }

    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
};

TEST_F(UIEntranceEffectTest, SlideInStaggersEachGraphicAndCallsBackWhenTheLastArrives) {
    auto images = AddImages(4);
    auto& effect = AddEffect<UISlideInEffect>(images);
    effect.offset = {0, -50, 0};
    effect.setActive = true;
    int calledAt = -1;
    const float next = effect.SlideIn(0.1f, [&] { calledAt = Frame(); });
    // 0.1 + 4 * 0.07 = 0.38, the start time of a fifth graphic, well before the last tween ends.
    EXPECT_FLOAT_EQ(next, 0.38f);

    std::vector<int> shownAt(4, -1);
    for (Image* img : images) {
        // With setActive on, a graphic is switched off during its wait, but its offset and zero
        // alpha are already applied.
        EXPECT_FALSE(img->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(img->transform().localPosition.y, -50);
        EXPECT_FLOAT_EQ(img->color.a, 0);
    }
    while (Frame() < 70) {
        host().Step();
        for (int i = 0; i < 4; ++i) {
            if (shownAt[i] < 0 && images[i]->gameObject().activeSelf()) {
                shownAt[i] = Frame();
            }
        }
    }
    EXPECT_EQ(shownAt, (std::vector<int>{10, 17, 24, 31}));
    // The last graphic starts at 0.1 + 3 * 0.07 = 0.31 s and arrives 0.26 s later, at 0.57 s,
    // which is frame 57.
    EXPECT_EQ(calledAt, 57);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(images[i]->transform().localPosition, Vector3(100.0f * i, 0, 0));
        EXPECT_FLOAT_EQ(images[i]->color.a, 0.8f);
    }
}

TEST_F(UIEntranceEffectTest, AGraphicHoldsItsStartPoseUntilItsTweenStarts) {
    auto images = AddImages(2);
    auto& effect = AddEffect<UISlideInEffect>(images);
    effect.offset = {-30, 0, 0};
    effect.SlideIn(0);
    host().Steps(7);
    // Frame 7 is the moment the second tween starts, so the graphic still stands at 100 - 30 = 70;
    // it moves from the next frame on.
    EXPECT_FLOAT_EQ(images[1]->transform().localPosition.x, 70);
    EXPECT_GT(images[0]->transform().localPosition.x, -30);
    host().Step();
    EXPECT_GT(images[1]->transform().localPosition.x, 70);
    // The first one's move ends at 0.26 s, on its frame, out-quad all the way.
    StepTo(0.13);
    // Halfway through 0.26 s, out-quad has covered 1 - 0.5 * 0.5 = 0.75 of the way, which puts x
    // at -7.5.
    EXPECT_NEAR(images[0]->transform().localPosition.x, -30 + 30 * 0.75f, 1e-3);
    StepTo(0.26);
    EXPECT_FLOAT_EQ(images[0]->transform().localPosition.x, 0);
}

TEST_F(UIEntranceEffectTest, FadeInGoesThroughTheCanvasGroupOrElseEveryGraphicBelow) {
    auto images = AddImages(2);
    auto& group = images[0]->gameObject().AddComponent<CanvasGroup>();
    group.alpha = 0.5f;
    Image& child = MakeImage("Icon", images[1]->gameObject());
    child.color.a = 0.4f;
    auto& effect = AddEffect<UISlideInEffect>(images);
    effect.SlideIn(0);

    EXPECT_FLOAT_EQ(group.alpha, 0);
    EXPECT_FLOAT_EQ(images[0]->color.a, 0.8f); // the group fades, not its graphic
    EXPECT_FLOAT_EQ(images[1]->color.a, 0);
    EXPECT_FLOAT_EQ(child.color.a, 0);
    // Both tweens are over by 0.07 + 0.26 = 0.33 s, and each alpha must be back at its own value,
    // not at 1.
    StepTo(0.5);
    EXPECT_FLOAT_EQ(group.alpha, 0.5f);
    EXPECT_FLOAT_EQ(images[1]->color.a, 0.8f);
    EXPECT_FLOAT_EQ(child.color.a, 0.4f);

    // Without the fade, a start must leave the alphas untouched, so they are read right after the
    // call.
    effect.fadeIn = false;
    effect.SlideIn(0);
    EXPECT_FLOAT_EQ(group.alpha, 0.5f);
    EXPECT_FLOAT_EQ(images[1]->color.a, 0.8f);
}

TEST_F(UIEntranceEffectTest, ScaleInGrowsFromTheStartScaleToEachGraphicsOwn) {
    auto images = AddImages(3);
    images[2]->transform().localScale = {2, 2, 1};
    auto& effect = AddEffect<UIScaleInEffect>(images);
    effect.fromScale = 0.5f;
    int calls = 0;
    EXPECT_FLOAT_EQ(effect.ScaleIn(0.2f, [&] { ++calls; }), 0.41f);
    // The start scale replaces the graphic's own on all three axes; it isn't multiplied by it,
    // which would give 1 here.
    EXPECT_EQ(images[2]->transform().localScale, Vector3(0.5f, 0.5f, 0.5f));
    // Delay, two stagger steps and one tween end at 0.60 s. Stopping a frame short shows that the
    // callback isn't early.
    StepTo(0.2 + 0.14 + 0.26 - 0.01);
    EXPECT_EQ(calls, 0);
    host().Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(images[0]->transform().localScale, Vector3::one());
    EXPECT_EQ(images[2]->transform().localScale, Vector3(2, 2, 1));
    host().Steps(20);
    EXPECT_EQ(calls, 1);
}

TEST_F(UIEntranceEffectTest, WithoutGraphicsTheCallbackStillRunsAfterTheDelay) {
    auto& scale = AddEffect<UIScaleInEffect>({});
    auto& slide = AddEffect<UISlideInEffect>({});
    int scaledAt = -1;
    int slidAt = -1;
    EXPECT_FLOAT_EQ(scale.ScaleIn(0.2f, [&] { scaledAt = Frame(); }), 0.2f);
    EXPECT_FLOAT_EQ(slide.SlideIn(0, [&] { slidAt = Frame(); }), 0);
    host().Steps(30);
    EXPECT_EQ(scaledAt, 20);
    // No wait asked: the next tween update, never inside the call.
    EXPECT_EQ(slidAt, 1);
}

TEST_F(UIEntranceEffectTest, AStartDuringARunFinishesItAndBeginsFromTheFirstRestPose) {
    auto images = AddImages(3);
    auto& effect = AddEffect<UISlideInEffect>(images);
    effect.offset = {0, 40, 0};
    std::vector<std::string> calls;
    // The frame number in the text records when the callback ran as well as that it ran.
    effect.SlideIn(0, [&] { calls.push_back("first@" + std::to_string(Frame())); });
    host().Steps(10);
    ASSERT_TRUE(effect.IsRunning());
    ASSERT_NE(images[0]->transform().localPosition.y, 0);

    effect.SlideIn(0, [&] { calls.push_back("second@" + std::to_string(Frame())); });
    // The first callback runs inside the second SlideIn call, on frame 10, before another frame is
    // stepped.
    EXPECT_EQ(calls, (std::vector<std::string>{"first@10"}));
    for (Image* img : images) {
        // Exactly the offset: a rest pose read in mid-move would have added what was left of the
        // first slide.
        EXPECT_FLOAT_EQ(img->transform().localPosition.y, 40);
        EXPECT_FLOAT_EQ(img->color.a, 0);
    }
    host().Steps(60);
    // The second run starts on frame 10 and ends after two stagger steps and a tween: 10 + 14 + 26
    // = 50.
    EXPECT_EQ(calls, (std::vector<std::string>{"first@10", "second@50"}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(images[i]->transform().localPosition, Vector3(100.0f * i, 0, 0));
        EXPECT_FLOAT_EQ(images[i]->color.a, 0.8f);
    }
    EXPECT_FALSE(effect.IsRunning());

    // Once at rest, a moved graphic's new place is its rest pose.
    images[0]->transform().localPosition = {5, 5, 0};
    effect.SlideIn(0);
    host().Steps(60);
    EXPECT_EQ(images[0]->transform().localPosition, Vector3(5, 5, 0));
}

TEST_F(UIEntranceEffectTest, AllChildTakesTheDirectChildrenInOrderAtEveryStart) {
    auto images = AddImages(2);
    MakeWidget("Spacer", *panel);
    auto& effect = panel->AddComponent<UIScaleInEffect>();
    effect.allChild = true;
    // The spacer takes no stagger slot: two graphics give 2 * 0.07 = 0.14.
    EXPECT_FLOAT_EQ(effect.ScaleIn(0), 0.14f);
    ASSERT_EQ(effect.graphics.size(), 2u);
    EXPECT_EQ(effect.graphics[0].Get(), images[0]);
    EXPECT_EQ(effect.graphics[1].Get(), images[1]);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "'Spacer' has no graphic"));

    host().Steps(30);
    MakeImage("Late", *panel);
    EXPECT_FLOAT_EQ(effect.ScaleIn(0), 0.21f);
    // Three, not five: a new start rebuilds the list instead of adding to it.
    EXPECT_EQ(effect.graphics.size(), 3u);
}

TEST_F(UIEntranceEffectTest, AGraphicDestroyedBeforeTheStartIsSkippedAndTheCallbackKeepsItsTime) {
    auto images = AddImages(2);
    auto& effect = AddEffect<UISlideInEffect>(images);
    Object::DestroyImmediate(&images[1]->gameObject());
    int calledAt = -1;
    // The destroyed graphic keeps its slot, so the result is still 2 * 0.07 and the callback comes
    // at 0.07 + 0.26 = 0.33 s, on frame 33.
    EXPECT_FLOAT_EQ(effect.SlideIn(0, [&] { calledAt = Frame(); }), 0.14f);
    host().Steps(50);
    EXPECT_EQ(calledAt, 33);
}

} // namespace
