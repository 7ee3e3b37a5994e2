#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/routine/Scheduler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/GameWorld.h"

#include <functional>

using namespace platform;

namespace {

struct Guard {
    int* released;
    explicit Guard(int* r) : released(r) {}
    ~Guard() { ++*released; }
};

class Runner : public Component {
public:
    std::vector<std::string> steps;
    int released = 0;

    Routine WaitSeconds(double seconds) {
        Guard guard(&released);
        steps.push_back("start@" + std::to_string(Time::frameCount));
        co_await Seconds(seconds);
        steps.push_back("end@" + std::to_string(Time::frameCount));
    }
    Routine Forever() {
        Guard guard(&released);
        for (;;) {
            co_await NextFrame();
            steps.push_back("tick");
        }
    }
    Routine Inner() {
        steps.push_back("inner");
        co_await NextFrame();
        steps.push_back("inner done");
    }
    Routine Outer() {
        steps.push_back("outer");
        co_await Inner();
        steps.push_back("outer done@" + std::to_string(Time::frameCount));
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }
    Routine WaitFlag(bool* flag) {
        co_await Until([flag] { return *flag; });
        steps.push_back("flag@" + std::to_string(Time::frameCount));
    }
    Routine WaitLoad(std::shared_ptr<AsyncOperation> op) {
        co_await op;
        steps.push_back("loaded@" + std::to_string(Time::frameCount));
    }
    Routine Realtime() {
        co_await RealSeconds(0.5);
        steps.push_back("real@" + std::to_string(Time::frameCount));
    }
};

// Runs a call when the routine's frame goes, as an input block's release might start something new.
struct OnRelease {
    std::function<void()> call;
    ~OnRelease() { call(); }
};

Routine HoldUntilEnded(std::function<void()> onEnd) {
    OnRelease release{std::move(onEnd)}; // NOLINT(clang-analyzer-deadcode.DeadStores): held for its destructor
    for (;;) {
        co_await NextFrame();
    }
}

Routine StepAfter(std::function<bool()> predicate, bool& stepped) {
    co_await Until(std::move(predicate));
    stepped = true;
}

class RoutineTest : public testing_support::GameWorld {
protected:
    void SetUp() override {
        GameWorld::SetUp();
        BootEmpty();
        go = &GameObject::Create("Runner");
        runner = &go->AddComponent<Runner>();
    }
    GameObject* go = nullptr;
    Runner* runner = nullptr;
};

TEST_F(RoutineTest, ThirtyFramesMakeExactlyOneSecond) {
    runner->StartRoutine(runner->WaitSeconds(1.0));
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"start@0"}));
    host().Steps(29);
    EXPECT_EQ(runner->steps.size(), 1u);
    host().Step();
    EXPECT_EQ(runner->steps.back(), "end@30");
    EXPECT_EQ(runner->released, 1);
}

TEST_F(RoutineTest, TimeScaleStretchesScaledWaitsOnly) {
    Time::timeScale = 0.5;
    runner->StartRoutine(runner->WaitSeconds(1.0));
    runner->StartRoutine(runner->Realtime());
    host().Steps(60);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"start@0", "real@15", "end@60"}));
}

TEST_F(RoutineTest, RoutinesEndWithTheirObjectAndReleaseTheirGuards) {
    runner->StartRoutine(runner->Forever());
    host().Steps(2);
    EXPECT_EQ(runner->steps.size(), 2u);
    go->SetActive(false);
    EXPECT_EQ(runner->released, 1);
    EXPECT_EQ(Scheduler::Count(), 0u);
    go->SetActive(true);
    host().Steps(2);
    EXPECT_EQ(runner->steps.size(), 2u); // deactivation ended it for good

    auto handle = runner->StartRoutine(runner->WaitSeconds(5));
    EXPECT_TRUE(handle.IsRunning());
    Object::Destroy(go);
    host().Step();
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, StopRoutineAndStartOnInactiveObject) {
    auto handle = runner->StartRoutine(runner->Forever());
    runner->StopRoutine(handle);
    EXPECT_EQ(runner->released, 1);
    go->SetActive(false);
    EXPECT_FALSE(runner->StartRoutine(runner->Forever()).IsRunning());
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "inactive"));
}

TEST_F(RoutineTest, NestedRoutinesAndWaits) {
    runner->StartRoutine(runner->Outer());
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"outer", "inner"}));
    host().Step();
    EXPECT_EQ(runner->steps.back(), "inner done");
    host().Step();
    EXPECT_EQ(runner->steps.back(), "outer done@2");

    bool flag = false;
    runner->StartRoutine(runner->WaitFlag(&flag));
    host().Steps(3);
    flag = true;
    host().Step();
    EXPECT_EQ(runner->steps.back(), "flag@6");

    SceneManager::Register("Other", [] {});
    auto op = SceneManager::LoadSceneAsync("Other");
    Object::DontDestroyOnLoad(go);
    runner->StartRoutine(runner->WaitLoad(op));
    host().RunUntil([&] { return op->isDone; }, 1.0);
    host().Step();
    EXPECT_EQ(runner->steps.back().rfind("loaded@", 0), 0u);
}

// Routines ended with their object may start others from their destructors, many at once (the list grows
// while it is walked): the new ones wait for the next frame, then run like any other.
TEST_F(RoutineTest, RoutinesStartedAsOthersEndRunFromTheNextFrame) {
    auto& other = GameObject::Create("Other");
    auto& survivor = other.AddComponent<Runner>();
    for (int i = 0; i < 40; ++i) {
        runner->StartRoutine(HoldUntilEnded([&survivor] { survivor.StartRoutine(survivor.Forever()); }));
    }
    host().Step();
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "switched off");
        survivor.steps.clear();
        if (destroy) {
            Object::DestroyImmediate(go);
        } else {
            go->SetActive(false);
        }
        EXPECT_EQ(Scheduler::Count(), destroy ? 80u : 40u);
        EXPECT_TRUE(survivor.steps.empty());
        host().Step();
        EXPECT_EQ(survivor.steps.size(), destroy ? 80u : 40u);
        if (!destroy) {
            go->SetActive(true);
            for (int i = 0; i < 40; ++i) {
                runner->StartRoutine(HoldUntilEnded([&survivor] { survivor.StartRoutine(survivor.Forever()); }));
            }
        }
    }
}

// A wait's predicate that ends its own routine (its object destroyed or switched off, the routine stopped)
// still returns into a live frame; the routine then ends without another step.
TEST_F(RoutineTest, APredicateThatEndsItsOwnRoutineReturnsFirst) {
    const std::function<void(Runner&, const RoutineHandle&)> ends[] = {
        [](Runner& r, const RoutineHandle&) { Object::DestroyImmediate(&r.gameObject()); },
        [](Runner& r, const RoutineHandle&) { r.gameObject().SetActive(false); },
        [](Runner& r, const RoutineHandle& self) { r.StopRoutine(self); },
    };
    for (const auto& end : ends) {
        auto& owner = GameObject::Create("Waiter");
        auto& waiter = owner.AddComponent<Runner>();
        bool stepped = false;
        RoutineHandle self;
        const std::string kept(64, 'k');
        self = waiter.StartRoutine(StepAfter(
            [&end, &waiter, &self, kept, calls = 0]() mutable {
                // Asked once as the routine starts, then by the frame pass, where it ends the routine.
                if (++calls == 1) {
                    return false;
                }
                end(waiter, self);
                return kept.size() == 64;
            },
            stepped));
        host().Step();
        EXPECT_FALSE(stepped);
        EXPECT_EQ(Scheduler::Count(), 0u);
    }
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineAndIsLogged) {
    auto h = runner->StartRoutine(runner->Throws());
    host().Step();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "routine of Runner on 'Runner': routine failed"));
}

} // namespace
