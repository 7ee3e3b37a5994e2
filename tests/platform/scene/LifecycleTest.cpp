#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "tests/platform/scene/Recorder.h"
#include "tests/support/GameWorld.h"

#include <array>
#include <functional>

using namespace platform;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

class LifecycleTest : public testing_support::GameWorld {
protected:
    void SetUp() override {
        GameWorld::SetUp();
        Journal().clear();
    }
    void BootWith(std::function<void()> build) {
        HostOptions o;
        o.setup = [build = std::move(build)] { SceneManager::Register("Main", build); };
        Boot(o);
    }
};

TEST_F(LifecycleTest, ConstructionWakesDepthFirstAfterTheBuilderReturns) {
    std::vector<std::string> duringBuild;
    BootWith([&] {
        auto& a = GameObject::Create("A");
        a.AddComponent<Recorder>("A1");
        auto& c = GameObject::Create("C");
        c.AddComponent<Recorder>("C1");
        auto& b = GameObject::Create("B", &a.transform());
        b.AddComponent<Recorder>("B1");
        a.AddComponent<Recorder>("A2");
        auto& hidden = GameObject::Create("Hidden");
        hidden.AddComponent<Recorder>("H1");
        hidden.SetActive(false);
        duringBuild = Journal();
    });
    EXPECT_TRUE(duringBuild.empty());
    std::vector<std::string> expected = {"A1.Awake", "A1.OnEnable", "A2.Awake", "A2.OnEnable",
                                         "B1.Awake", "B1.OnEnable", "C1.Awake", "C1.OnEnable"};
    EXPECT_EQ(Journal(), expected);

    Journal().clear();
    host().Step();
    // Later passes go by creation order.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A1.Start", "C1.Start", "B1.Start", "A2.Start"}));

    // An object built inactive wakes on its first activation, and starts before its first Update.
    Journal().clear();
    auto* hidden = SceneManager::GetActiveScene().GetRootGameObjects().back();
    hidden->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"H1.Awake", "H1.OnEnable"}));
    host().Step();
    EXPECT_EQ(hidden->GetComponent<Recorder>()->updates, 1);
}

TEST_F(LifecycleTest, OutsideConstructionAddComponentWakesAtOnce) {
    BootWith([] {});
    auto& go = GameObject::Create("Live");
    go.AddComponent<Recorder>();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Live.Awake", "Live.OnEnable"}));
    auto& r = *go.GetComponent<Recorder>();
    r.SetEnabled(false);
    r.SetEnabled(true);
    go.SetActive(false);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Live.Awake", "Live.OnEnable", "Live.OnDisable", "Live.OnEnable",
                                                   "Live.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredRunsChildrenFirstAndNullsRefs) {
    BootWith([] {
        auto& parent = GameObject::Create("Parent");
        parent.AddComponent<Recorder>();
        auto& child = GameObject::Create("Child", &parent.transform());
        child.AddComponent<Recorder>();
    });
    auto* parent = SceneManager::GetActiveScene().GetRootGameObjects().front();
    Ref<Recorder> childRef = parent->transform().Find("Child")->gameObject().GetComponent<Recorder>();
    Ref<GameObject> parentRef = parent;
    host().Step();
    Journal().clear();

    Object::Destroy(parent);
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(Journal().empty());
    host().Step();
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"Child.OnDisable", "Child.OnDestroy", "Parent.OnDisable", "Parent.OnDestroy"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(childRef == nullptr);
    try {
        childRef->updates++;
        FAIL() << "a dead Ref must throw";
    } catch (const MissingReferenceError& e) {
        EXPECT_NE(std::string(e.what()).find("Child"), std::string::npos);
    }
    EXPECT_THROW(Ref<GameObject>()->name, NullReferenceError);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    BootWith([] {});
    Ref<GameObject> go = &GameObject::Create("Timed");
    Object::Destroy(go.Get(), 1.0);
    host().Steps(29);
    EXPECT_TRUE(go);
    host().Step();
    EXPECT_FALSE(go);
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    BootWith([] {
        auto& room = GameObject::Create("Room");
        GameObject::Create("Bad", &room.transform()).AddComponent<Recorder>().throwInUpdate = true;
        GameObject::Create("Good").AddComponent<Recorder>();
    });
    host().Steps(2);
    auto roots = SceneManager::GetActiveScene().GetRootGameObjects();
    EXPECT_EQ(roots[1]->GetComponent<Recorder>()->updates, 2);
    // The hook, the component's type and the object's path, then the message.
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Update of Recorder on 'Room/Bad': boom in Bad"));
}

// A hook that destroys its own object before throwing is still named, without a path.
TEST_F(LifecycleTest, AHookThatDestroysItsObjectAndThrowsIsNamed) {
    struct SelfDestroyer : Component {
        void Start() override {
            Object::DestroyImmediate(&gameObject());
            throw std::runtime_error("gone");
        }
    };
    BootWith([] { GameObject::Create("Doomed").AddComponent<SelfDestroyer>(); });
    host().Step();
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Start of SelfDestroyer (destroyed): gone"));
}

// What a hook did before it threw, and how its log line must name it: the hook being run is remembered through
// hooks it sets off and objects made in the freed place.
struct Thrower : Component {
    std::function<void(Thrower&)> before;
    Ref<GameObject> other;
    void Update() override {
        if (before) {
            // Taken out first: the call may destroy this component, and nothing of it may be touched after.
            const std::function<void(Thrower&)> step = std::move(before);
            before = nullptr;
            step(*this);
            throw std::runtime_error("late");
        }
    }
};
struct ThrowsOnDisable : Component {
    void OnDisable() override { throw std::runtime_error("inner"); }
};

TEST_F(LifecycleTest, AHookThatThrowsIsNamedByWhatItLeft) {
    struct Case {
        const char* what;
        std::function<void(Thrower&)> before;
        std::vector<const char*> logged;
    };
    const std::vector<Case> cases = {
        {"destroys another object",
         [](Thrower& self) { Object::DestroyImmediate(self.other.Get()); },
         {"Update of Thrower on 'Self': late"}},
        {"destroys its object, then a new one takes the memory",
         [](Thrower& self) {
             Object::DestroyImmediate(&self.gameObject());
             for (int i = 0; i < 8; ++i) {
                 GameObject::Create("New").AddComponent<Thrower>();
             }
         },
         {"Update of Thrower (destroyed): late"}},
        {"destroys an object whose hook throws, then its own",
         [](Thrower& self) {
             Object::DestroyImmediate(self.other.Get());
             Object::DestroyImmediate(&self.gameObject());
         },
         {"OnDisable of ThrowsOnDisable on 'Other': inner", "Update of Thrower (destroyed): late"}},
        {"has a hook of its own object throw",
         [](Thrower& self) { self.gameObject().SetActive(false); },
         {"OnDisable of ThrowsOnDisable on 'Self': inner", "Update of Thrower on 'Self': late"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BootWith([&c] {
            auto& self = GameObject::Create("Self");
            auto& thrower = self.AddComponent<Thrower>();
            thrower.before = c.before;
            self.AddComponent<ThrowsOnDisable>();
            thrower.other = &GameObject::Create("Other");
            thrower.other->AddComponent<ThrowsOnDisable>();
        });
        Log::Clear();
        host().Step();
        for (const char* line : c.logged) {
            EXPECT_TRUE(Log::Contains(LogLevel::Error, line)) << line;
        }
    }
}

class Spawner : public Component {
public:
    void Update() override {
        if (!spawned) {
            spawned = true;
            auto& go = GameObject::Create("Spawned");
            child = &go.AddComponent<Recorder>();
            Object::DestroyImmediate(victim.Get());
        }
    }
    bool spawned = false;
    Recorder* child = nullptr;
    Ref<Recorder> victim;
};

TEST_F(LifecycleTest, ComponentsAddedDuringAPassWaitAndRemovedOnesAreSkipped) {
    BootWith([] {
        auto& s = GameObject::Create("Spawner").AddComponent<Spawner>();
        s.victim = &GameObject::Create("Victim").AddComponent<Recorder>();
    });
    host().Step();
    auto* spawner = SceneManager::GetActiveScene().GetRootGameObjects().front()->GetComponent<Spawner>();
    ASSERT_NE(spawner->child, nullptr);
    EXPECT_EQ(spawner->child->updates, 0);
    EXPECT_FALSE(spawner->victim);
    host().Step();
    EXPECT_EQ(spawner->child->updates, 1);
}

TEST_F(LifecycleTest, ApplicationEventsReachActiveComponents) {
    BootWith([] { GameObject::Create("App").AddComponent<Recorder>(); });
    Journal().clear();
    host().Focus(false);
    host().Pause(true);
    host().Pause(false);
    host().Quit();
    EXPECT_TRUE(Journal().empty());
    host().Step();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"App.Blur", "App.Pause", "App.Resume", "App.Quit", "App.Start"}));
    EXPECT_TRUE(host().QuitRequested());
}

TEST_F(LifecycleTest, TransformKeepsWorldPoseWhenReparented) {
    BootWith([] {});
    auto& parent = GameObject::Create("P");
    parent.transform().localPosition = {10, 5, 0};
    parent.transform().localScale = {2, 2, 1};
    parent.transform().SetLocalEulerAngles({0, 0, 90});
    auto& child = GameObject::Create("C");
    child.transform().SetPosition({12, 5, 0});
    child.transform().SetParent(&parent.transform());
    Vector3 world = child.transform().position();
    EXPECT_NEAR(world.x, 12, 1e-4);
    EXPECT_NEAR(world.y, 5, 1e-4);
    Vector3 local = child.transform().localPosition;
    EXPECT_NEAR(local.x, 0, 1e-4);
    EXPECT_NEAR(local.y, -1, 1e-4);
    EXPECT_NEAR(child.transform().lossyScale().x, 1, 1e-5);
    EXPECT_EQ(parent.transform().Find("C"), &child.transform());
    EXPECT_EQ(child.transform().Path(), "P/C");
    EXPECT_THROW(parent.transform().SetParent(&child.transform()), ArgumentError);

    auto& second = GameObject::Create("D", &parent.transform());
    second.transform().SetSiblingIndex(0);
    EXPECT_EQ(parent.transform().GetChild(0), &second.transform());
    EXPECT_EQ(parent.transform().Find("D"), &second.transform());
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
    BootWith([] {});
    auto& off = GameObject::Create("Off");
    off.SetActive(false);
    auto& go = GameObject::Create("Moving");
    go.AddComponent<Recorder>();
    Journal().clear();
    go.transform().SetParent(&off.transform());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Moving.OnDisable"}));
    EXPECT_FALSE(go.activeInHierarchy());
}

// Counts its updates; may switch another object off or move it under another parent as it updates.
class Switcher : public Component {
public:
    int updates = 0;
    std::function<void()> onUpdate;
    void Update() override {
        ++updates;
        if (onUpdate) {
            onUpdate();
        }
    }
};

TEST_F(LifecycleTest, AnUpdateThatSwitchesOffAParentStopsItsChildrenInTheSamePass) {
    BootWith([] {});
    auto& first = GameObject::Create("First").AddComponent<Switcher>();
    auto& parent = GameObject::Create("Parent");
    auto& before = GameObject::Create("Before", &parent.transform()).AddComponent<Switcher>();
    auto& off = GameObject::Create("Off");
    off.SetActive(false);
    auto& child = GameObject::Create("Child", &parent.transform()).AddComponent<Switcher>();
    auto& mover = GameObject::Create("Mover").AddComponent<Switcher>();
    host().Step();
    ASSERT_EQ(child.updates, 1);
    first.onUpdate = [&] { parent.SetActive(false); };
    host().Step();
    EXPECT_EQ(before.updates, 1);
    EXPECT_EQ(child.updates, 1) << "the parent asked about earlier in the pass is asked again";
    first.onUpdate = [&] { parent.SetActive(true); };
    host().Step();
    EXPECT_EQ(child.updates, 2);
    first.onUpdate = [&] { mover.transform().SetParent(&off.transform()); };
    host().Step();
    EXPECT_EQ(mover.updates, 3) << "moved under an inactive parent before its turn";
}

TEST_F(LifecycleTest, StartsOwedAfterQuietFramesStillRun) {
    BootWith([] {});
    auto& sleeper = GameObject::Create("Sleeper");
    sleeper.SetActive(false);
    auto& asleep = sleeper.AddComponent<Switcher>();
    auto& off = GameObject::Create("Off").AddComponent<Switcher>();
    off.SetEnabled(false);
    host().Steps(5);
    EXPECT_EQ(asleep.updates, 0);
    EXPECT_EQ(off.updates, 0);
    sleeper.SetActive(true);
    host().Step();
    EXPECT_EQ(asleep.updates, 1) << "woken after quiet frames, it starts and updates on the next one";
    host().Steps(3);
    off.SetEnabled(true);
    host().Step();
    EXPECT_EQ(off.updates, 1);
}

// The frame passes skip the classes that keep the base Update or LateUpdate; every way of overriding one
// (in a base between, privately, or only the other hook) still gets its calls.
struct Counts {
    int updates = 0;
    int lateUpdates = 0;
};
Counts& Seen() {
    static Counts counts;
    return counts;
}
class NoHooks : public Component {};
class Updating : public Component {
public:
    void Update() override { ++Seen().updates; }
};
class UpdatingByItsBase : public Updating {};
class PrivatelyLate : public Component {
    void LateUpdate() override { ++Seen().lateUpdates; }
};

TEST_F(LifecycleTest, TheFramePassesCallEveryOverriddenHookAndSkipOnlyTheBaseOnes) {
    Seen() = {};
    BootWith([] {
        auto& object = GameObject::Create("Hooks");
        object.AddComponent<NoHooks>();
        object.AddComponent<Updating>();
        object.AddComponent<UpdatingByItsBase>();
        object.AddComponent<PrivatelyLate>();
    });
    host().Steps(3);
    EXPECT_EQ(Seen().updates, 6);
    EXPECT_EQ(Seen().lateUpdates, 3);
}

} // namespace

namespace {

class Quiet : public Component {};

class LateCounter : public Component {
public:
    void LateUpdate() override { ++lateUpdates; }
    int lateUpdates = 0;
};

TEST_F(LifecycleTest, FramePassesKeepTheirComponentsThroughDestroysAndSweeps) {
    BootWith([] {});
    struct Item {
        Ref<Recorder> updater;
        Ref<LateCounter> late;
    };
    std::vector<Item> items;
    for (int i = 0; i < 8; ++i) {
        auto& object = GameObject::Create("Item" + std::to_string(i));
        object.AddComponent<Quiet>();
        items.push_back({&object.AddComponent<Recorder>(), &object.AddComponent<LateCounter>()});
    }
    host().Step();
    // Destroys spread over frames: each sweep renumbers the survivors before the next destroy finds them.
    for (const int gone : {3, 0, 7, 4}) {
        Object::Destroy(&items[static_cast<std::size_t>(gone)].updater->gameObject());
        host().Step();
    }
    host().Steps(2);
    for (const int kept : {1, 2, 5, 6}) {
        const Item& item = items[static_cast<std::size_t>(kept)];
        ASSERT_TRUE(item.updater);
        EXPECT_EQ(item.updater->updates, 7) << "Item" << kept;
        EXPECT_EQ(item.late->lateUpdates, 7) << "Item" << kept;
    }
    for (const int gone : {3, 0, 7, 4}) {
        EXPECT_FALSE(items[static_cast<std::size_t>(gone)].updater);
    }
}

TEST_F(LifecycleTest, StartsOwedByObjectsWokenOutOfOrderRunInCreationOrder) {
    BootWith([] {});
    auto& first = GameObject::Create("First");
    first.SetActive(false);
    first.AddComponent<Recorder>();
    auto& second = GameObject::Create("Second");
    second.SetActive(false);
    second.AddComponent<Recorder>();
    host().Step();
    Journal().clear();
    second.SetActive(true);
    first.SetActive(true);
    host().Step();
    std::vector<std::string> starts;
    for (const std::string& line : Journal()) {
        if (line.ends_with(".Start")) {
            starts.push_back(line);
        }
    }
    EXPECT_EQ(starts, (std::vector<std::string>{"First.Start", "Second.Start"}));
}

class FrameNoter : public Component {
public:
    void Update() override { Journal().push_back(gameObject().name + ".Update"); }
    void LateUpdate() override { Journal().push_back(gameObject().name + ".LateUpdate"); }
};

class WakingNoter : public FrameNoter {
public:
    void Update() override {
        FrameNoter::Update();
        if (wakes != nullptr) {
            wakes->SetActive(true);
            wakes = nullptr;
        }
    }
    // Wakes another object from inside the pass.
    GameObject* wakes = nullptr;
};

// Objects that stay hidden until late (closed panels, pooled templates) join the frame passes when they first
// wake, in their creation place among the others; one woken inside a pass waits for the next frame.
TEST_F(LifecycleTest, ObjectsWokenLateRunTheirFrameHooksInCreationOrder) {
    BootWith([] {});
    auto& first = GameObject::Create("First");
    first.AddComponent<WakingNoter>();
    auto& second = GameObject::Create("Second");
    second.SetActive(false);
    second.AddComponent<FrameNoter>();
    GameObject::Create("Third").AddComponent<FrameNoter>();
    auto& fourth = GameObject::Create("Fourth");
    fourth.SetActive(false);
    fourth.AddComponent<FrameNoter>();
    host().Steps(2);
    Journal().clear();
    fourth.SetActive(true);
    first.GetComponent<WakingNoter>()->wakes = &second;
    host().Step();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"First.Update", "Third.Update", "Fourth.Update", "First.LateUpdate",
                                                   "Third.LateUpdate", "Fourth.LateUpdate"}));
    Journal().clear();
    host().Step();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"First.Update", "Second.Update", "Third.Update", "Fourth.Update",
                                                   "First.LateUpdate", "Second.LateUpdate", "Third.LateUpdate",
                                                   "Fourth.LateUpdate"}));
}

// One switched off for a while leaves the passes; switched on again by an earlier component's Update, it runs
// in that same pass, in its place, as a live object would; switched on behind the walk, it waits a frame.
// Holes left by destroys stay in the lists until there are enough to sweep: objects switched off and on
// meanwhile leave and rejoin amid them, and every frame still runs the live ones in creation order.
TEST_F(LifecycleTest, FramePassesKeepCreationOrderAmidHolesAndSweeps) {
    BootWith([] {});
    std::vector<Ref<GameObject>> objects;
    for (int i = 0; i < 12; ++i) {
        objects.emplace_back(&GameObject::Create(std::to_string(i)));
        objects.back()->AddComponent<Quiet>();
        objects.back()->AddComponent<FrameNoter>();
    }
    host().Step();
    // Per frame: one destroyed, one switched off, one switched back on.
    const std::vector<std::array<int, 3>> frames = {{5, 2, -1}, {9, 7, 2},  {0, 3, -1},  {11, 1, 7},
                                                    {4, -1, 3}, {6, -1, 1}, {8, 10, -1}, {-1, -1, 10}};
    for (const auto& [destroyed, off, on] : frames) {
        SCOPED_TRACE(testing::Message() << "destroyed " << destroyed << ", off " << off << ", on " << on);
        if (destroyed >= 0) {
            Object::Destroy(objects[static_cast<std::size_t>(destroyed)].Get());
        }
        if (off >= 0) {
            objects[static_cast<std::size_t>(off)]->SetActive(false);
        }
        if (on >= 0) {
            objects[static_cast<std::size_t>(on)]->SetActive(true);
        }
        host().Step();
        Journal().clear();
        host().Step();
        std::vector<std::string> expected;
        for (const auto& object : objects) {
            if (object && object->activeSelf()) {
                expected.push_back(object->name + ".Update");
            }
        }
        for (const auto& object : objects) {
            if (object && object->activeSelf()) {
                expected.push_back(object->name + ".LateUpdate");
            }
        }
        EXPECT_EQ(Journal(), expected);
    }
}

TEST_F(LifecycleTest, ObjectsSwitchedOnAgainDuringAPassRunWhereTheyStand) {
    BootWith([] {});
    auto& first = GameObject::Create("First");
    first.AddComponent<WakingNoter>();
    auto& second = GameObject::Create("Second");
    second.AddComponent<FrameNoter>();
    auto& third = GameObject::Create("Third");
    third.AddComponent<WakingNoter>();
    host().Steps(2);
    second.SetActive(false);
    first.SetActive(false);
    host().Steps(3);
    Journal().clear();
    third.GetComponent<WakingNoter>()->wakes = &first;
    host().Step();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Third.Update", "First.LateUpdate", "Third.LateUpdate"}));
    Journal().clear();
    first.GetComponent<WakingNoter>()->wakes = &second;
    host().Step();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"First.Update", "Second.Update", "Third.Update", "First.LateUpdate",
                                                   "Second.LateUpdate", "Third.LateUpdate"}));
}

class Sealed final : public Component {};
class AlsoSealed final : public Component {};
class SealedTransform final : public Transform {};
class Open : public Component {};
class OpenChild : public Open {};
struct Talker {
    virtual ~Talker() = default;
};
class TalkingOpen : public Open, public Talker {};

// A final type is looked up by its exact type, a base through its derived types; a destroyed one is gone
// after the frame.
TEST_F(LifecycleTest, GetComponentFindsFinalAndBaseTypesAndSkipsTheDestroyed) {
    BootWith([] {});
    auto& go = GameObject::Create("Holder");
    EXPECT_EQ(go.GetComponent<Sealed>(), nullptr);
    go.AddComponent<OpenChild>();
    auto& sealed = go.AddComponent<Sealed>();
    EXPECT_EQ(go.GetComponent<Sealed>(), &sealed);
    EXPECT_NE(go.GetComponent<Open>(), nullptr);
    Object::Destroy(&sealed);
    EXPECT_EQ(go.GetComponent<Sealed>(), &sealed);
    host().Step();
    EXPECT_EQ(go.GetComponent<Sealed>(), nullptr);
    auto& again = go.AddComponent<Sealed>();
    EXPECT_EQ(go.GetComponent<Sealed>(), &again);
    // One final type is never taken for another, and a transform made by its subclass is found as that.
    EXPECT_EQ(go.GetComponent<AlsoSealed>(), nullptr);
    auto& widget = GameObject::CreateWith<SealedTransform>("Widget");
    EXPECT_EQ(widget.GetComponent<SealedTransform>(), &widget.transform());
    EXPECT_EQ(widget.GetComponent<Sealed>(), nullptr);
    EXPECT_EQ(go.GetComponent<SealedTransform>(), nullptr);
    // A base is found through what each type is, asked again and again, and across to an interface.
    auto& mixed = GameObject::Create("Mixed");
    auto& talking = mixed.AddComponent<TalkingOpen>();
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(mixed.GetComponent<Open>(), &talking);
        EXPECT_EQ(mixed.GetComponent<Talker>(), static_cast<Talker*>(&talking));
        EXPECT_EQ(go.GetComponent<Talker>(), nullptr);
        EXPECT_EQ(go.GetComponents<Open>().size(), 1u);
        EXPECT_EQ(widget.GetComponent<Open>(), nullptr);
        EXPECT_EQ(widget.GetComponent<Transform>(), &widget.transform());
    }
}

} // namespace
