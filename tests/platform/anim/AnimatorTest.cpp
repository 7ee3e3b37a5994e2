#include "platform/anim/Animator.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "tests/platform/media/StandInWorld.h"

using namespace platform;

namespace {

// Writes "Method@frame" for every event it receives.
class Listener : public Component {
public:
    explicit Listener(std::vector<std::string> methods) : methods_(std::move(methods)) {}
    void Awake() override {
        for (const auto& m : methods_) {
            AnimationEvents::Register(*this, m, [this, m](const AnimationEvent& e) {
                heard.push_back(m + "@" + std::to_string(Time::frameCount));
                lastArgs = e;
                if (onHeard) {
                    onHeard(m);
                }
            });
        }
    }
    std::vector<std::string> heard;
    AnimationEvent lastArgs;
    std::function<void(const std::string&)> onHeard;

    int Count(const std::string& method) const {
        int n = 0;
        for (const auto& h : heard) {
            n += h.rfind(method + "@", 0) == 0 ? 1 : 0;
        }
        return n;
    }

private:
    std::vector<std::string> methods_;
};

std::shared_ptr<AnimatorController> MakeController() {
    auto c = std::make_shared<AnimatorController>("Cat");
    c->AddParameter("Hit", AnimatorParameterType::Trigger);
    c->AddParameter("Walking", AnimatorParameterType::Bool);
    c->AddParameter("Mood", AnimatorParameterType::Int);
    c->AddParameter("Pace", AnimatorParameterType::Float);
    auto& base = c->AddLayer("Base");
    base.AddState("Idle", 1.0, true);
    base.AddState("Walk", 0.6, true);
    base.AddState("Run", 0.2, true);
    base.AddState("Hurt", 0.5).SetNext("Idle").AddEvent(0.5, "OnHurtEnd");
    base.AddState("Jump", 1.0).AddEventNormalized(0.2, "Lift");
    base.AddState("Sit", 0.5).SetNext("Idle");
    base.AddState("Happy", 0.5, true);
    base.AddState("Dash", 0.5);
    base.AddAnyStateTransition("Hurt").When("Hit", AnimatorConditionMode::If);
    base.AddTransition("Idle", "Walk").When("Walking", AnimatorConditionMode::If);
    base.AddTransition("Walk", "Idle").When("Walking", AnimatorConditionMode::IfNot);
    base.AddTransition("Idle", "Happy").When("Mood", AnimatorConditionMode::Greater, 2);
    base.AddTransition("Happy", "Idle").When("Mood", AnimatorConditionMode::Equals, 0);
    base.AddTransition("Walk", "Run").When("Pace", AnimatorConditionMode::Greater, 1.5f).WithExitTime(0.5);
    auto& face = c->AddLayer("Face");
    face.AddState("Blink", 0.3, true);
    face.AddState("Smile", 0.3);
    return c;
}

class AnimatorTest : public testing_support::StandInWorld {
protected:
    void SetUp() override {
        StandInWorld::SetUp();
        go = &GameObject::Create("Cat");
        listener = &go->AddComponent<Listener>(
            std::vector<std::string>{"OnHurtEnd", "Lift", "Step", "Start", "End", "A", "B", "C"});
        animator = &go->AddComponent<Animator>();
        animator->SetController(MakeController());
    }
    std::string State(int layer = 0) const { return animator->GetCurrentAnimatorStateInfo(layer).name; }
    float Normalized(int layer = 0) const { return animator->GetCurrentAnimatorStateInfo(layer).normalizedTime; }
    // Replaces the base layer with one state carrying the given events.
    void UseSingleState(double length, bool loop, const std::vector<std::pair<double, std::string>>& events) {
        auto c = std::make_shared<AnimatorController>("Single");
        auto& s = c->AddLayer("Base").AddState("S", length, loop);
        for (auto& [at, name] : events) {
            s.AddEvent(at, name);
        }
        animator->SetController(c);
    }

    GameObject* go = nullptr;
    Listener* listener = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateOfEveryLayer) {
    EXPECT_EQ(State(0), "Idle");
    EXPECT_EQ(State(1), "Blink");
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_TRUE(info.IsName("Base.Idle"));
    EXPECT_FALSE(info.IsName("Face.Idle"));
    EXPECT_TRUE(info.loop);
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    EXPECT_TRUE(animator->HasState(1, "Smile"));
    EXPECT_FALSE(animator->HasState(0, "Smile"));
    EXPECT_THROW(animator->GetCurrentAnimatorStateInfo(2), ArgumentError);
}

struct PlayCase {
    const char* what;
    const char* state;
    int layer;
    float normalizedTime; // NaN: no time given
    const char* expectedState;
    float expectedNormalized;
};

TEST_F(AnimatorTest, PlayRestartsOnlyWhenAskedTo) {
    const float none = std::numeric_limits<float>::quiet_NaN();
    const PlayCase cases[] = {
        {"replay without a time goes on", "Walk", 0, none, "Walk", 0.5f},
        {"replay on layer -1 goes on", "Walk", -1, none, "Walk", 0.5f},
        {"replay at 0 restarts", "Walk", 0, 0.0f, "Walk", 0.0f},
        {"replay with a time jumps", "Walk", -1, 0.25f, "Walk", 0.25f},
        {"another state starts at 0", "Jump", 0, none, "Jump", 0.0f},
        {"another state at a time", "Jump", 0, 0.75f, "Jump", 0.75f},
        {"non-looping time is held at the end", "Jump", 0, 3.0f, "Jump", 1.0f},
        {"unknown state is ignored", "Nope", 0, none, "Walk", 0.5f},
        {"state of another layer is not found", "Blink", 0, none, "Walk", 0.5f},
    };
    animator->SetBool("Walking", true); // else Walk goes back to Idle
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        animator->Play("Walk", 0, 0.0f);
        host().Steps(9); // 0.3 s of a 0.6 s state
        ASSERT_NEAR(Normalized(), 0.5f, 1e-4);
        if (std::isnan(c.normalizedTime)) {
            animator->Play(c.state, c.layer);
        } else {
            animator->Play(c.state, c.layer, c.normalizedTime);
        }
        EXPECT_EQ(State(), c.expectedState);
        EXPECT_NEAR(Normalized(), c.expectedNormalized, 1e-4);
    }
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "'Nope' could not be found"));
}

TEST_F(AnimatorTest, LayerMinusOneFindsTheStateInAnyLayer) {
    animator->Play("Smile");
    EXPECT_EQ(State(1), "Smile");
    EXPECT_EQ(State(0), "Idle");
}

TEST_F(AnimatorTest, LoopingEventsFireOncePerPassIncludingTheWrap) {
    // 0.2 s loop: a start event and a middle event, 30 frames = 5 loops.
    UseSingleState(0.2, true, {{0.0, "Start"}, {0.1, "Step"}, {0.2, "End"}});
    host().Steps(30);
    EXPECT_EQ(listener->Count("Step"), 5);
    // Start at 0, 0.2, ..., 1.0; End at 0.2, ..., 1.0.
    EXPECT_EQ(listener->Count("Start"), 6);
    EXPECT_EQ(listener->Count("End"), 5);
    // At each wrap the end of one loop comes before the start of the next.
    std::vector<std::string> firstFrames(listener->heard.begin(), listener->heard.begin() + 5);
    EXPECT_EQ(firstFrames, (std::vector<std::string>{"Start@1", "Step@3", "End@6", "Start@6", "Step@9"}));
    EXPECT_NEAR(Normalized(), 5.0f, 1e-4);
}

TEST_F(AnimatorTest, SeveralEventsInOneStepFireInTimeOrderOnce) {
    UseSingleState(1.0, false, {{0.7, "C"}, {0.2, "A"}, {0.5, "B"}});
    host().Step();
    listener->heard.clear();
    animator->Advance(5.0);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"A@1", "B@1", "C@1"}));
    // Holding at the end fires nothing more.
    host().Steps(10);
    EXPECT_EQ(listener->heard.size(), 3u);
    EXPECT_FLOAT_EQ(Normalized(), 1.0f);
}

TEST_F(AnimatorTest, ABigStepOverSeveralLoopsFiresEachLoop) {
    UseSingleState(0.5, true, {{0.4, "A"}});
    animator->Advance(1.2); // 0.4 and 0.9
    EXPECT_EQ(listener->Count("A"), 2);
    animator->Advance(0.1); // 1.3
    EXPECT_EQ(listener->Count("A"), 2);
    animator->Advance(0.1); // 1.4
    EXPECT_EQ(listener->Count("A"), 3);
}

TEST_F(AnimatorTest, JumpingSkipsEarlierEventsAndReplayingFiresThemAgain) {
    animator->Play("Jump", 0, 0.5f);
    host().Steps(30);
    EXPECT_EQ(listener->Count("Lift"), 0);
    animator->Play("Jump", 0, 0.0f);
    host().Steps(30);
    EXPECT_EQ(listener->Count("Lift"), 1);
    // At exactly the event's time: it still fires, once.
    animator->Play("Jump", 0, 0.2f);
    host().Steps(3);
    EXPECT_EQ(listener->Count("Lift"), 2);
}

TEST_F(AnimatorTest, AnEventWithoutReceiverIsLoggedAndTheRestGoOn) {
    UseSingleState(1.0, false, {{0.1, "Missing"}, {0.2, "A"}});
    host().Steps(10);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "AnimationEvent 'Missing' on state 'S' of 'Cat' has no receiver"));
    EXPECT_EQ(listener->Count("A"), 1);
    // Logged once: the event is passed once.
    EXPECT_EQ(Log::Count(LogLevel::Error), 1u);
}

TEST_F(AnimatorTest, AThrowingReceiverIsLoggedAndOthersStillRun) {
    class Thrower : public Component {
    public:
        void Awake() override {
            AnimationEvents::Register(*this, "A", [] { throw std::runtime_error("receiver broke"); });
        }
    };
    auto& other = GameObject::Create("Other");
    auto& thrower = other.AddComponent<Thrower>();
    auto& second = other.AddComponent<Listener>(std::vector<std::string>{"A"});
    auto& a = other.AddComponent<Animator>();
    auto c = std::make_shared<AnimatorController>("One");
    c->AddLayer("Base").AddState("S", 1.0).AddEvent(0.0, "A");
    a.SetController(c);
    host().Step();
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "receiver broke"));
    EXPECT_EQ(second.Count("A"), 1);
    (void)thrower;
}

TEST_F(AnimatorTest, ReceiversAreTheComponentsOfTheSameObjectAndDieWithThem) {
    auto& other = GameObject::Create("Other");
    auto& foreign = other.AddComponent<Listener>(std::vector<std::string>{"A"});
    UseSingleState(1.0, true, {{0.1, "A"}});
    host().Steps(3);
    EXPECT_EQ(listener->Count("A"), 1);
    EXPECT_EQ(foreign.Count("A"), 0);

    Object::DestroyImmediate(listener);
    listener = nullptr;
    host().Steps(30);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "AnimationEvent 'A'"));
}

TEST_F(AnimatorTest, EventArgumentsReachTheReceiver) {
    auto c = std::make_shared<AnimatorController>("Args");
    auto& e = c->AddLayer("Base").AddState("S", 1.0).AddEvent(0.1, "A");
    e.stringParameter = "meow";
    e.intParameter = 7;
    e.floatParameter = 0.5f;
    animator->SetController(c);
    host().Steps(3);
    EXPECT_EQ(listener->lastArgs.stringParameter, "meow");
    EXPECT_EQ(listener->lastArgs.intParameter, 7);
    EXPECT_FLOAT_EQ(listener->lastArgs.floatParameter, 0.5f);
}

TEST_F(AnimatorTest, PlayFromAnEventHandlerEndsTheOldStatesPass) {
    UseSingleState(1.0, false, {{0.2, "A"}, {0.5, "B"}});
    auto c = animator->controller();
    c->layers[0].AddState("Other", 1.0, true);
    listener->onHeard = [this](const std::string& m) {
        if (m == "A") {
            animator->Play("Other");
        }
    };
    animator->Advance(1.0);
    EXPECT_EQ(listener->Count("A"), 1);
    EXPECT_EQ(listener->Count("B"), 0);
    EXPECT_EQ(State(), "Other");
    EXPECT_FLOAT_EQ(Normalized(), 0.0f);
}

TEST_F(AnimatorTest, AHandlerThatStepsItsOwnAnimatorLeavesTheOuterStepsEvents) {
    UseSingleState(1.0, false, {{0.2, "A"}, {0.5, "B"}, {0.9, "C"}});
    bool stepped = false;
    listener->onHeard = [&](const std::string& m) {
        if (m == "A" && !stepped) {
            stepped = true;
            animator->Advance(0.3); // from the start again: A once more, not yet B
        }
    };
    animator->Advance(1.0);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"A@0", "A@0", "B@0", "C@0"}));
    EXPECT_FLOAT_EQ(Normalized(), 1.0f);
}

TEST_F(AnimatorTest, DestroyingTheObjectFromAnEventIsSafe) {
    UseSingleState(1.0, false, {{0.2, "A"}, {0.5, "B"}});
    listener->onHeard = [this](const std::string&) { Object::DestroyImmediate(go); };
    animator->Advance(1.0);
    SUCCEED();
}

TEST_F(AnimatorTest, NonLoopingStateEntersItsNextStateOrHolds) {
    animator->Play("Hurt");
    host().Steps(14);
    EXPECT_EQ(State(), "Hurt");
    host().Step(); // 0.5 s
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"OnHurtEnd@15"}));
    EXPECT_EQ(State(), "Idle");

    animator->Play("Dash");
    host().Steps(40);
    EXPECT_EQ(State(), "Dash");
    EXPECT_FLOAT_EQ(Normalized(), 1.0f);
}

TEST_F(AnimatorTest, LeftoverTimeCarriesIntoTheNextState) {
    animator->Play("Sit");
    animator->Advance(0.75);
    EXPECT_EQ(State(), "Idle");
    EXPECT_NEAR(Normalized(), 0.25f, 1e-5);
}

struct TransitionCase {
    const char* what;
    std::function<void(Animator&)> act;
    int frames;
    const char* expected;
};

TEST_F(AnimatorTest, TransitionsFollowTheirConditions) {
    const TransitionCase cases[] = {
        {"bool on", [](Animator& a) { a.SetBool("Walking", true); }, 1, "Walk"},
        {"int greater", [](Animator& a) { a.SetInteger("Mood", 3); }, 1, "Happy"},
        {"int not greater", [](Animator& a) { a.SetInteger("Mood", 2); }, 1, "Idle"},
        {"trigger from any state", [](Animator& a) { a.SetTrigger("Hit"); }, 1, "Hurt"},
        {"trigger then reset",
         [](Animator& a) {
             a.SetTrigger("Hit");
             a.ResetTrigger("Hit");
         },
         1, "Idle"},
        {"trigger consumed: back to idle after hurt", [](Animator& a) { a.SetTrigger("Hit"); }, 16, "Idle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        animator->Rebind();
        c.act(*animator);
        host().Steps(c.frames);
        EXPECT_EQ(State(), c.expected);
    }
    animator->Rebind();
    animator->SetBool("Walking", true);
    host().Step();
    animator->SetBool("Walking", false);
    host().Step();
    EXPECT_EQ(State(), "Idle");

    animator->Rebind();
    animator->SetInteger("Mood", 5);
    host().Step();
    animator->SetInteger("Mood", 0);
    host().Step();
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, ATriggerIsConsumedByTheTransitionItFires) {
    animator->SetTrigger("Hit");
    EXPECT_TRUE(animator->GetBool("Hit"));
    host().Step();
    EXPECT_EQ(State(), "Hurt");
    EXPECT_FALSE(animator->GetBool("Hit"));
    host().Steps(5);
    // Not restarted: the trigger was used up.
    EXPECT_NEAR(Normalized(), 6.0f / 30.0f / 0.5f, 1e-4);
}

TEST_F(AnimatorTest, ExitTimeTransitionHappensAsPlaybackCrossesIt) {
    animator->SetBool("Walking", true);
    animator->Play("Walk");
    animator->SetFloat("Pace", 2.0f);
    host().Steps(8); // 8/30 s < 0.3 s
    EXPECT_EQ(State(), "Walk");
    host().Step(); // 0.3 s = exit time 0.5 of 0.6 s
    EXPECT_EQ(State(), "Run");

    // Conditions false at the crossing: the looping state waits for the next loop.
    animator->Play("Walk", 0, 0.0f);
    animator->SetFloat("Pace", 0.0f);
    host().Steps(12);
    EXPECT_EQ(State(), "Walk");
    animator->SetFloat("Pace", 2.0f);
    host().Steps(14); // 26 frames: still before 0.9 s (next crossing)
    EXPECT_EQ(State(), "Walk");
    host().Step();
    EXPECT_EQ(State(), "Run");
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersWarn) {
    animator->SetTrigger("Nope");
    animator->SetBool("Mood", true);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "SetTrigger: parameter 'Nope' does not exist"));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "SetBool: parameter 'Mood' is a int"));
    EXPECT_EQ(animator->GetInteger("Mood"), 0);
}

TEST_F(AnimatorTest, SpeedTimeScaleAndUpdateMode) {
    animator->speed = 2;
    host().Steps(15);
    EXPECT_NEAR(Normalized(), 1.0f, 1e-4);

    animator->Rebind();
    animator->speed = 1;
    Time::timeScale = 0;
    host().Steps(10);
    EXPECT_FLOAT_EQ(Normalized(), 0.0f);
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    host().Steps(15);
    EXPECT_NEAR(Normalized(), 0.5f, 1e-4);
}

TEST_F(AnimatorTest, DisabledAnimatorPausesAndDeactivatedObjectStartsOver) {
    host().Steps(6);
    animator->SetEnabled(false);
    host().Steps(6);
    EXPECT_NEAR(Normalized(), 0.2f, 1e-4);
    animator->SetEnabled(true);
    host().Steps(6);
    EXPECT_NEAR(Normalized(), 0.4f, 1e-4);

    animator->Play("Walk");
    animator->SetBool("Walking", true);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(State(), "Idle");
    EXPECT_FALSE(animator->GetBool("Walking"));
}

TEST_F(AnimatorTest, AnInvalidControllerIsRefused) {
    auto bad = std::make_shared<AnimatorController>("Bad");
    bad->AddLayer("Base").AddState("A", 1.0).SetNext("Missing");
    EXPECT_THROW(animator->SetController(bad), DataError);
    EXPECT_EQ(State(), "Idle");
}

} // namespace
