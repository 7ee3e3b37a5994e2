#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Object.h"
#include "tests/platform/tween/TweenWorld.h"

#include <stdexcept>

using namespace platform;

namespace {

class TweenTest : public testing_support::TweenWorld {
protected:
    // A linear tween of `x` to `end` over `seconds`.
    Tween Linear(float end, double seconds) {
        return Tweens::To([this] { return x; }, [this](float v) { x = v; }, end, seconds).SetEase(Ease::Linear);
    }
    float x = 0;
};

TEST_F(TweenTest, EndsExactlyOnTheFrameItsDurationIsReached) {
    Tween t = Linear(10, 1).OnComplete(Note("complete"));
    host().Steps(15);
    EXPECT_FLOAT_EQ(x, 5);
    host().Steps(14);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(t.IsPlaying());
    host().Step();
    EXPECT_EQ(x, 10);
    EXPECT_EQ(journal, (std::vector<std::string>{"complete@30"}));
    EXPECT_FALSE(t.IsActive());
    host().Steps(3);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuadAndCurvesReplaceIt) {
    Tweens::To([this] { return x; }, [this](float v) { x = v; }, 8.0f, 1);
    host().Steps(15);
    EXPECT_FLOAT_EQ(x, 6); // out-quad at 0.5 is 0.75

    float y = 0;
    // The curve's time runs to its last key, here 2: the value at 0.5 of the tween is the curve at 1.
    Tweens::To([&] { return y; }, [&](float v) { y = v; }, 10.0f, 1)
        .SetEase(AnimationCurve{{0, 0, 0, 0}, {1, 0.2, 0, 0}, {2, 1, 0, 0}});
    host().Steps(15);
    EXPECT_FLOAT_EQ(y, 2);
}

TEST_F(TweenTest, ZeroDurationCompletesOnItsFirstUpdate) {
    Tween t = Linear(4, 0).OnStart(Note("start")).OnComplete(Note("complete"));
    EXPECT_EQ(x, 0);
    host().Step();
    EXPECT_EQ(x, 4);
    EXPECT_EQ(journal, (std::vector<std::string>{"start@1", "complete@1"}));
}

TEST_F(TweenTest, FromShowsTheStartAtOnceAndReturnsToTheCurrentValue) {
    x = 3;
    Linear(10, 1).From();
    EXPECT_EQ(x, 10);
    host().Steps(15);
    EXPECT_FLOAT_EQ(x, 6.5);
    host().Steps(15);
    EXPECT_EQ(x, 3);

    float y = 3;
    Tweens::From([&] { return y; }, [&](float v) { y = v; }, 2.0f, 1).From(true);
    // From twice keeps the first: the builder already swapped the ends.
    EXPECT_EQ(y, 2);
    float z = 3;
    Tweens::To([&] { return z; }, [&](float v) { z = v; }, 2.0f, 1).From(true);
    EXPECT_EQ(z, 5);
    host().Steps(30);
    EXPECT_EQ(y, 3);
    EXPECT_EQ(z, 3);
}

TEST_F(TweenTest, RelativeEndsAddToTheValueAtTheStartAfterTheDelay) {
    x = 3;
    Linear(2, 1).SetRelative().SetDelay(0.5);
    host().Steps(5);
    x = 10; // changed during the delay: the start is read when the delay is over
    host().Steps(40);
    EXPECT_EQ(x, 12);
}

TEST_F(TweenTest, SpeedBasedTweensTakeDistanceOverSpeed) {
    x = 2;
    Tween t = Linear(12, 5).SetSpeedBased().OnComplete(Note("complete"));
    host().Step();
    EXPECT_DOUBLE_EQ(t.Duration(), 2);
    host().Steps(59);
    EXPECT_EQ(journal, (std::vector<std::string>{"complete@60"}));
    EXPECT_EQ(x, 12);
}

TEST_F(TweenTest, DelayHoldsTheStartAndOnStartFiresOnceAfterIt) {
    Tween t = Linear(10, 1).SetDelay(0.5).OnStart(Note("start")).OnComplete(Note("complete"));
    host().Steps(14);
    EXPECT_EQ(x, 0);
    EXPECT_TRUE(journal.empty());
    host().Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"start@15"}));
    host().Steps(15);
    EXPECT_FLOAT_EQ(x, 5);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5);
    host().Steps(15);
    EXPECT_EQ(journal, (std::vector<std::string>{"start@15", "complete@45"}));
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        int loops;
        float at45;
        float atEnd;
    };
    const Case cases[] = {
        {LoopType::Restart, 2, 5, 10},
        {LoopType::Yoyo, 2, 5, 0},
        {LoopType::Yoyo, 3, 5, 10},
        {LoopType::Incremental, 2, 15, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        x = 0;
        journal.clear();
        Tween t = Linear(10, 1).SetLoops(c.loops, c.type).OnStepComplete(Note("step")).OnComplete(Note("done"));
        host().Steps(40);
        if (c.type == LoopType::Yoyo) {
            EXPECT_NEAR(x, 10 - 10 / 3.0f, 1e-4); // a third of the way back
        }
        host().Steps(5);
        EXPECT_NEAR(x, c.at45, 1e-4);
        host().Steps(30 * c.loops - 45);
        EXPECT_EQ(x, c.atEnd);
        EXPECT_EQ(Count("step"), c.loops);
        EXPECT_EQ(journal.back(), "done@" + std::to_string(Time::frameCount));
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, EndlessLoopsKeepGoingAndCompleteEndsTheCurrentCycle) {
    Tween t = Linear(10, 1).SetLoops(-1).OnComplete(Note("done"));
    host().Steps(100);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(t.CompletedLoops(), 3);
    EXPECT_NEAR(x, 10 / 3.0f, 1e-4);
    EXPECT_TRUE(std::isinf(t.Duration()));
    t.Complete();
    EXPECT_EQ(x, 10);
    EXPECT_EQ(Count("done"), 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    float y = 0;
    Linear(10, 1);
    Tweens::To([&] { return y; }, [&](float v) { y = v; }, 10.0f, 1).SetEase(Ease::Linear).SetUpdate(true);
    Time::timeScale = 0;
    host().Steps(30);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 10);
    Time::timeScale = 2;
    host().Steps(15);
    EXPECT_EQ(x, 10);
}

TEST_F(TweenTest, KillWithoutCompleteStopsWhereItIsWithOnlyOnKill) {
    Tween t = Linear(10, 1)
                  .OnUpdate(Note("update"))
                  .OnStepComplete(Note("step"))
                  .OnComplete(Note("complete"))
                  .OnKill(Note("kill"));
    host().Steps(6);
    journal.clear();
    t.Kill();
    EXPECT_FLOAT_EQ(x, 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"kill@6"}));
    t.Kill();
    t.Kill(true);
    host().Steps(40);
    EXPECT_FLOAT_EQ(x, 2);
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCompletesOnce) {
    Tween t = Linear(10, 1).SetLoops(3).OnComplete(Note("complete")).OnKill(Note("kill"));
    host().Steps(3);
    t.Kill(true);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(journal, (std::vector<std::string>{"complete@3", "kill@3"}));
    host().Steps(3);
    EXPECT_EQ(journal.size(), 2u);

    // Not started yet (still in its delay): it starts, then ends.
    x = 0;
    journal.clear();
    Tween late = Linear(7, 1).SetDelay(5).OnStart(Note("start")).OnComplete(Note("complete"));
    late.Kill(true);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(journal, (std::vector<std::string>{"start@6", "complete@6"}));
}

TEST_F(TweenTest, KillWithCompleteFromInsideOnCompleteDoesNotCompleteTwice) {
    Tween t;
    int completes = 0, kills = 0;
    t = Linear(10, 0.5)
            .OnComplete([&] {
                ++completes;
                t.Kill(true);
                t.Complete();
            })
            .OnKill([&] { ++kills; });
    host().Steps(20);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(x, 10);

    // From inside OnUpdate half way: the end shows and the rest of that update is dropped.
    float y = 0;
    int updates = 0, done = 0;
    Tween u;
    u = Tweens::To([&] { return y; }, [&](float v) { y = v; }, 4.0f, 1)
            .OnUpdate([&] {
                if (++updates == 3) {
                    u.Kill(true);
                }
            })
            .OnComplete([&] { ++done; });
    host().Steps(3);
    const int updatesAtKill = updates;
    host().Steps(30);
    EXPECT_EQ(y, 4);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(updates, updatesAtKill);
}

TEST_F(TweenTest, ADestroyedTargetKillsItsTweensSilently) {
    Transform& mover = NewTransform();
    Tween move =
        Tweens::Move(mover, {10, 0, 0}, 1).OnUpdate(Note("update")).OnComplete(Note("complete")).OnKill(Note("kill"));
    Tween linked = Linear(10, 1).SetLink(&mover.gameObject()).OnUpdate(Note("linked"));
    host().Steps(5);
    const Vector3 before = mover.position();
    Object::Destroy(&mover.gameObject());
    host().Step(); // destroyed at the end of this frame, after the tweens ran
    journal.clear();
    host().Steps(40);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(linked.IsActive());
    EXPECT_GT(before.x, 0);

    // Destroyed between frames: even completing the handle stays silent.
    Transform& other = NewTransform("Other");
    Tween t = Tweens::Move(other, {3, 0, 0}, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
    host().Step();
    Object::DestroyImmediate(&other.gameObject());
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);
    host().Step();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, TweensOnOnePropertyUpdateInCreationOrderSoTheLaterWins) {
    Linear(10, 1);
    Linear(-10, 1);
    host().Steps(15);
    // The second read its start after the first had run in that same pass.
    const float secondStart = 10 / 30.0f;
    EXPECT_FLOAT_EQ(x, secondStart + (-10 - secondStart) * 0.5f);
    Linear(100, 0.5); // the newest wins from its first update on, starting from what the others set
    host().Step();
    const float thirdStart = secondStart + (-10 - secondStart) * 16 / 30.0f;
    EXPECT_FLOAT_EQ(x, thirdStart + (100 - thirdStart) / 15);
}

TEST_F(TweenTest, TweensMadeDuringTheUpdateStartOnTheNextOne) {
    Tween inner;
    Linear(1, 1).OnStart([&] { inner = Linear(5, 1).OnStart(Note("inner start")); });
    host().Step();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(inner.IsActive());
    host().Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"inner start@2"}));
}

TEST_F(TweenTest, DelayedCallOfZeroRunsOnTheNextUpdateNeverInsideTheCall) {
    Tweens::DelayedCall(0, Note("call"));
    EXPECT_TRUE(journal.empty());
    host().Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"call@1"}));

    // Made from a callback during the update: the next frame.
    Tweens::DelayedCall(0, [this] { Tweens::DelayedCall(0, Note("nested")); });
    host().Step();
    EXPECT_EQ(Count("nested"), 0);
    host().Step();
    EXPECT_EQ(journal.back(), "nested@3");
}

TEST_F(TweenTest, DelayedCallsRunOnUnscaledTimeUnlessAsked) {
    Time::timeScale = 0.5;
    Tweens::DelayedCall(1, Note("real"));
    Tweens::DelayedCall(1, Note("scaled"), false);
    Tween killed = Tweens::DelayedCall(0.5, Note("killed"));
    killed.Kill();
    Tween early = Tweens::DelayedCall(5, Note("early"));
    host().Steps(60);
    early.Complete();
    EXPECT_EQ(journal, (std::vector<std::string>{"real@30", "scaled@60", "early@60"}));
}

TEST_F(TweenTest, CallbackExceptionsAreLoggedAndTheTweenGoesOn) {
    float y = 0;
    Linear(10, 1).OnUpdate([] { throw std::runtime_error("update failed"); }).OnComplete(Note("complete"));
    // A failing setter ends its own tween only.
    Tweens::To([&] { return y; }, [](float) { throw std::runtime_error("setter failed"); }, 1.0f, 1)
        .OnComplete(Note("broken"));
    host().Steps(30);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(journal, (std::vector<std::string>{"complete@30"}));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "update failed"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "setter failed"));
}

TEST_F(TweenTest, ASetterThrowingANonStandardValueEndsItsTweenWithTheUnknownLine) {
    float y = 0;
    Tween broken = Tweens::To([&] { return y; }, [](float) { throw 42; }, 1.0f, 1).OnKill(Note("kill"));
    Tween nested = Tweens::To([&] { return y; }, [](float) { throw 'x'; }, 1.0f, 1).OnComplete(Note("nested"));
    Tweens::Sequence().Append(nested).AppendCallback(Note("after")).OnComplete(Note("sequence"));
    host().Steps(40);
    EXPECT_FALSE(broken.IsActive());
    EXPECT_EQ(journal, (std::vector<std::string>{"after@30", "sequence@30"}));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "unknown exception in tween"));
}

TEST_F(TweenTest, DeadHandlesIgnoreEverything) {
    Tween none;
    none.SetEase(Ease::InBack).SetLoops(3).OnComplete(Note("x")).From();
    none.Kill(true);
    none.Goto(1);
    none.Restart();
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(none.IsPlaying());
    EXPECT_EQ(none.Elapsed(), 0);
    EXPECT_EQ(none.Duration(), 0);

    Tween done = Linear(1, 0);
    host().Step();
    Tween copy = done;
    copy.Restart();
    EXPECT_FALSE(copy.IsActive());
    EXPECT_TRUE(copy == done);
    EXPECT_EQ(x, 1);
}

TEST_F(TweenTest, PausePlayGotoAndRestart) {
    Tween t = Linear(10, 1).OnComplete(Note("complete"));
    host().Steps(10);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    host().Steps(10);
    EXPECT_NEAR(x, 10 / 3.0f, 1e-5);
    t.Play();
    host().Steps(20);
    EXPECT_EQ(journal, (std::vector<std::string>{"complete@40"}));

    journal.clear();
    x = 0;
    Tween g = Linear(10, 1).SetAutoKill(false).OnComplete(Note("complete"));
    g.Goto(0.25);
    EXPECT_FLOAT_EQ(x, 2.5);
    EXPECT_FALSE(g.IsPlaying());
    host().Steps(3);
    EXPECT_FLOAT_EQ(x, 2.5);
    g.Goto(0.75, true);
    EXPECT_FLOAT_EQ(x, 7.5);
    host().Steps(8);
    EXPECT_EQ(journal, (std::vector<std::string>{"complete@51"}));
    // Kept alive by SetAutoKill(false): restart plays it again from the start.
    EXPECT_TRUE(g.IsActive());
    EXPECT_TRUE(g.IsComplete());
    g.Restart();
    EXPECT_EQ(x, 0);
    host().Steps(30);
    EXPECT_EQ(Count("complete"), 2);
}

TEST_F(TweenTest, KillByTargetIdOrAll) {
    Transform& a = NewTransform("A");
    Transform& b = NewTransform("B");
    Tweens::Move(a, {1, 0, 0}, 1).OnKill(Note("a move"));
    Tweens::Scale(a, 2, 1).OnKill(Note("a scale"));
    Tweens::Move(b, {1, 0, 0}, 1).SetId("bee").OnComplete(Note("b complete"));
    Linear(5, 1).SetTarget(&x);
    EXPECT_TRUE(Tweens::IsTweening(&a));
    EXPECT_EQ(Tweens::TweensOf(&a).size(), 2u);
    EXPECT_EQ(Tweens::Kill(&a), 2);
    EXPECT_FALSE(Tweens::IsTweening(&a));
    EXPECT_EQ(Tweens::KillById("bee", true), 1);
    EXPECT_EQ(b.position(), (Vector3{1, 0, 0}));
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    EXPECT_EQ(Tweens::KillAll(true), 1);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"a move@0", "a scale@0", "b complete@0"}));
}

class Waiter : public Component {
public:
    std::vector<long> frames;
    Routine WaitFor(Tween tween) {
        co_await tween.WaitForCompletion();
        frames.push_back(Time::frameCount);
    }
};

TEST_F(TweenTest, RoutinesCanWaitForATween) {
    auto& waiter = GameObject::Create("Waiter").AddComponent<Waiter>();
    waiter.StartRoutine(waiter.WaitFor(Linear(1, 0.5)));
    host().Steps(20);
    // Done in frame 15's tween pass; routines run before tweens, so the wait ends a frame later.
    EXPECT_EQ(waiter.frames, (std::vector<long>{16}));
}

TEST_F(TweenTest, AWorldResetKillsEveryTweenSilently) {
    Tween t = Linear(10, 1).OnKill(Note("kill")).OnComplete(Note("complete"));
    host().Steps(3);
    SetUp();
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    host().Steps(40);
    EXPECT_TRUE(journal.empty());
}

} // namespace
