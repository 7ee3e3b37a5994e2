#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "tests/platform/tween/TweenWorld.h"

using namespace platform;

namespace {

class SequenceTest : public testing_support::TweenWorld {
protected:
    // A linear tween of `value` to `end` that notes when it starts and completes.
    Tween Linear(float& value, float end, double seconds, const std::string& name) {
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, seconds)
            .SetEase(Ease::Linear)
            .OnStart(Note(name + " start"))
            .OnComplete(Note(name + " done"));
    }
    float a = 0, b = 0, c = 0, d = 0;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksLandOnExactFrames) {
    auto s = Tweens::Sequence();
    s.Append(Linear(a, 10, 1, "a"))
        .Join(Linear(b, 10, 0.5, "b"))
        .AppendInterval(0.5)
        .AppendCallback(Note("callback"))
        .Insert(0.2, Linear(c, 10, 0.1, "c"))
        .Append(Linear(d, 10, 1, "d"));
    s.OnComplete(Note("sequence done"));
    EXPECT_DOUBLE_EQ(s.Duration(), 2.5);
    host().Steps(15);
    EXPECT_FLOAT_EQ(a, 5);
    EXPECT_EQ(b, 10);
    host().Steps(60);
    const std::vector<std::string> expected = {"a start@1", "b start@1",       "c start@6",   "c done@9",
                                               "b done@15", "a done@30",       "callback@45", "d start@45",
                                               "d done@75", "sequence done@75"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(d, 10);
}

TEST_F(SequenceTest, LongSequencesNeverDrift) {
    auto s = Tweens::Sequence();
    std::vector<long> calls;
    std::vector<long> tweenEnds;
    std::vector<float> values(100);
    for (int i = 0; i < 300; ++i) {
        s.AppendInterval(0.1).AppendCallback([&calls] { calls.push_back(Time::frameCount); });
    }
    for (int i = 0; i < 100; ++i) {
        float& v = values[static_cast<std::size_t>(i)];
        s.Append(Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.1).OnComplete([&tweenEnds] {
            tweenEnds.push_back(Time::frameCount);
        }));
    }
    host().Steps(30 * 40 + 5);
    ASSERT_EQ(calls.size(), 300u);
    ASSERT_EQ(tweenEnds.size(), 100u);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i], static_cast<long>(3 * (i + 1))) << "callback " << i;
    }
    for (std::size_t i = 0; i < tweenEnds.size(); ++i) {
        EXPECT_EQ(tweenEnds[i], static_cast<long>(900 + 3 * (i + 1))) << "tween " << i;
    }
}

TEST_F(SequenceTest, PrependAndInsertCallbackShiftTheTimeline) {
    auto s = Tweens::Sequence();
    s.Append(Linear(a, 1, 1, "a")).Prepend(Linear(b, 1, 0.5, "b")).PrependInterval(0.5).InsertCallback(0, Note("zero"));
    host().Steps(60);
    EXPECT_EQ(journal, (std::vector<std::string>{"zero@1", "b start@15", "b done@30", "a start@30", "a done@60"}));
}

TEST_F(SequenceTest, RestartLoopsRewindChildrenSoEarlierOnesWin) {
    float x = 0;
    auto s = Tweens::Sequence();
    // Two steps on one value: after a rewind the first must show, not the second's start.
    s.Append(Linear(x, 10, 1, "first")).Append(Linear(x, 20, 1, "second")).InsertCallback(0.5, Note("half"));
    s.SetLoops(2).OnStepComplete(Note("loop"));
    host().Steps(59);
    EXPECT_NEAR(x, 20 - 10 / 30.0f, 1e-4);
    host().Steps(2);
    EXPECT_NEAR(x, 10 / 30.0f, 1e-4);
    host().Steps(59);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(Count("half"), 2);
    EXPECT_EQ(Count("first done"), 2);
    EXPECT_EQ(Count("first start"), 1);
    EXPECT_EQ(journal.back(), "loop@120");
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    auto s = Tweens::Sequence();
    s.Append(Linear(a, 10, 1, "a")).InsertCallback(0.5, Note("half"));
    s.SetLoops(2, LoopType::Yoyo).OnComplete(Note("done"));
    host().Steps(40);
    EXPECT_NEAR(a, 10 - 10 / 3.0f, 1e-4);
    host().Steps(20);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"a start@1", "half@15", "a done@30", "half@45", "done@60"}));
}

TEST_F(SequenceTest, GotoAndRestartRewindTheTimeline) {
    float x = 0;
    auto s = Tweens::Sequence();
    s.Append(Linear(x, 10, 1, "first"))
        .Append(Linear(x, 20, 1, "second").SetDelay(0.5))
        .InsertCallback(0, Note("zero"));
    s.SetAutoKill(false);
    EXPECT_DOUBLE_EQ(s.Duration(), 2.5);
    s.Goto(2);
    EXPECT_FLOAT_EQ(x, 15);
    s.Goto(0.5);
    EXPECT_FLOAT_EQ(x, 5);
    s.Goto(1.25); // inside the second's delay: the first's end shows
    EXPECT_FLOAT_EQ(x, 10);
    EXPECT_TRUE(journal.empty()); // jumps keep inner callbacks silent
    s.Restart();
    EXPECT_EQ(x, 0);
    host().Steps(75);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(Count("zero"), 1);
    EXPECT_TRUE(s.IsComplete());
}

TEST_F(SequenceTest, NestedSequencesAndEasedTimelines) {
    auto inner = Tweens::Sequence();
    inner.Append(Linear(a, 1, 0.5, "a")).AppendCallback(Note("inner end"));
    auto outer = Tweens::Sequence();
    outer.AppendInterval(0.5).Append(inner).Append(Linear(b, 1, 0.5, "b"));
    host().Steps(45);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a start@15", "a done@30", "inner end@30", "b start@30", "b done@45"}));

    // An eased sequence warps its whole timeline: in-quad at half time is a quarter through.
    float x = 0;
    auto eased = Tweens::Sequence();
    eased.Append(Linear(x, 8, 1, "x")).SetEase(Ease::InQuad);
    host().Steps(15);
    EXPECT_FLOAT_EQ(x, 2);
}

TEST_F(SequenceTest, ChildrenBelongToTheirSequence) {
    Tween child = Linear(a, 10, 1, "a");
    auto s = Tweens::Sequence();
    s.Append(child);
    s.Pause();
    host().Steps(10);
    EXPECT_EQ(a, 0); // no longer updated on its own
    child.Kill();
    EXPECT_TRUE(child.IsActive());
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "inside a sequence"));
    s.Play();
    host().Steps(30);
    EXPECT_EQ(a, 10);
    EXPECT_FALSE(child.IsActive());

    // Misuse is refused with a warning: a started tween, a sequence in itself, adding after the start.
    Tween started = Linear(b, 1, 1, "b");
    host().Step();
    auto other = Tweens::Sequence();
    other.Append(started).Append(other).AppendInterval(1);
    EXPECT_DOUBLE_EQ(other.Duration(), 1);
    host().Step();
    other.AppendInterval(5);
    EXPECT_DOUBLE_EQ(other.Duration(), 1);
}

TEST_F(SequenceTest, KillCompleteJumpsToTheEndSkippingInnerCallbacks) {
    auto s = Tweens::Sequence();
    s.Append(Linear(a, 10, 1, "a")).AppendCallback(Note("inner")).Append(Linear(b, 5, 1, "b"));
    s.OnComplete(Note("done")).OnKill(Note("kill"));
    host().Steps(3);
    journal.clear();
    s.Kill(true);
    EXPECT_EQ(a, 10);
    EXPECT_EQ(b, 5);
    EXPECT_EQ(journal, (std::vector<std::string>{"done@3", "kill@3"}));

    auto withCallbacks = Tweens::Sequence();
    withCallbacks.AppendInterval(1).AppendCallback(Note("fired"));
    withCallbacks.Complete(true);
    EXPECT_EQ(Count("fired"), 1);
}

TEST_F(SequenceTest, AChildWhoseTargetDiesLeavesTheRestPlaying) {
    Transform& mover = NewTransform();
    auto s = Tweens::Sequence();
    s.Append(Tweens::Move(mover, {5, 0, 0}, 1).OnComplete(Note("move done")))
        .AppendCallback(Note("after"))
        .OnComplete(Note("done"));
    host().Steps(5);
    Object::DestroyImmediate(&mover.gameObject());
    host().Steps(30);
    EXPECT_EQ(journal, (std::vector<std::string>{"after@30", "done@30"}));
}

} // namespace
