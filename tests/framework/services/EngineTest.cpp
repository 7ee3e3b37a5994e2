/*
 * Boots a small game whose Engine comes from a template, then checks the service registry, the
 * preloading, the scene switches and the language event through Engine's static functions.
 * BootEngine registers the templates and scenes, and their components write to one shared journal
 * that the tests compare line by line to prove an order of calls. The journal outlives a single
 * test, so SetUp empties it, and the switching tests empty it again after the boot to drop the
 * start-up lines.
 */
#include "framework/services/Engine.h"
#include "framework/services/GameServiceBase.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/GameWorld.h"

using namespace platform;
using Zentrok::Engine;

namespace {

// A function-local static, made on first use, so components built by template callbacks can reach
// it without knowing the fixture.
std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

// ClassName is the text the registry puts on the second line of its messages, as the tests below
// expect.
class IThing {
public:
    static constexpr const char* ClassName = "IThing";
    virtual ~IThing() = default;
};
class IOther {
public:
    static constexpr const char* ClassName = "IOther";
    virtual ~IOther() = default;
};

// Goes by the key of its interface, not of its own class, so two instances compete for one place.
// The base adds the service on enabling and removes it on disabling.
class ThingService : public Zentrok::GameServiceBase, public IThing {
public:
    Zentrok::ServiceKey ServiceId() const override { return Zentrok::ServiceKey::Of<IThing>(); }
};

// Registered while its scene lives, like the home hub.
class SceneHub : public Component, public Zentrok::IService, public Zentrok::ICleanable {
public:
    static constexpr const char* ClassName = "SceneHub";
    Zentrok::ServiceKey ServiceId() const override { return Zentrok::ServiceKey::Of<SceneHub>(); }
    // Bound to Awake and OnDestroy, so this service lasts as long as its object does, whatever its
    // enabled state.
    void Awake() override { Engine::AddService(this); }
    void OnDestroy() override { Engine::RemoveService(this); }
    void CleanUp() override {
        // Noted before the throw, so that a failing clean-up still shows its place in the order.
        Journal().push_back("CleanUp");
        if (throwOnCleanUp) {
            throw std::runtime_error("clean-up broke");
        }
    }
    bool throwOnCleanUp = false;
};

// Neither a component nor ever added, which makes it fit for testing the removal of an unknown
// service.
class OtherService : public Zentrok::IService, public IOther {
public:
    Zentrok::ServiceKey ServiceId() const override { return Zentrok::ServiceKey::Of<IOther>(); }
};

// Journals the object's name, which for an instance of "Pre/A" is "A", the last part of the
// template's path.
class Marker : public Component {
public:
    void Awake() override { Journal().push_back(gameObject().name + ".Awake"); }
};

class EngineTest : public testing_support::GameWorld {
protected:
    void SetUp() override {
        GameWorld::SetUp();
        Journal().clear();
    }
    // loadFrames sets how long a scene load takes; 0 makes loads instant.
    void BootEngine(int loadFrames = 2) {
        HostOptions o;
        o.loadFrames = loadFrames;
        o.setup = [] {
            Resources::RegisterTemplate("Pre/A", [](GameObject& root) {
                root.AddComponent<Marker>();
                GameObject::Create("Things", &root.transform()).AddComponent<ThingService>();
                // Keeps the whole tree across scene switches, and with it the ThingService on the
                // child "Things".
                Object::DontDestroyOnLoad(&root);
            });
            Resources::RegisterTemplate("Pre/B", [](GameObject& root) { root.AddComponent<Marker>(); });
            Resources::RegisterTemplate("Engine", [](GameObject& root) {
                auto& engine = root.AddComponent<Engine>();
                // The null between the two prefabs checks that a gap in the list is skipped and
                // "Pre/B" still gets its turn.
                engine.preload = {Resources::Load<Prefab>("Pre/A"), nullptr, Resources::Load<Prefab>("Pre/B")};
            });
            SceneManager::Register("Home", [] {
                GameObject::Create("Hub").AddComponent<SceneHub>();
                // The engine template placed in a scene as well stays inert.
                Instantiate(Resources::Load<Prefab>("Engine"));
            });
            SceneManager::Register("Story", [] { GameObject::Create("StoryRoot"); });
            Engine::InstallStartHook();
        };
        Boot(o);
    }
};

TEST_F(EngineTest, PreloadsOnceInOrderAndASecondEngineIsInert) {
    BootEngine();
    // Home places a second copy of the Engine template with the same preload list. Had that copy
    // run, both lines would appear twice.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A.Awake", "B.Awake"}));
    Engine* engine = Engine::instance();
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->gameObject().name, "Engine");
    EXPECT_EQ(engine->gameObject().scene(), &SceneManager::PersistentScene());
    // The list is emptied once its prefabs have been created.
    EXPECT_TRUE(engine->preload.empty());
    EXPECT_NE(Engine::GetService<IThing>(), nullptr);
    // Looking up a kind that is not registered gives null and does not throw.
    EXPECT_EQ(Engine::GetService<IOther>(), nullptr);
}

TEST_F(EngineTest, RegistryMessagesAndTheDuplicateGuard) {
    BootEngine();
    auto* live = Engine::GetService<IThing>();
    // A second service of one kind fails at its enabling, and its disabling leaves the live one.
    auto& dup = GameObject::Create("Dup").AddComponent<ThingService>();
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "新增服務物件失敗\nIThing"));
    // The failed service reports a warning on the way out instead of removing the entry that
    // belongs to the live one.
    dup.SetEnabled(false);
    EXPECT_EQ(Engine::GetService<IThing>(), live);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "移除服務物件失敗\nIThing"));

    try {
        // The lookup returns an IThing, which is no service type, so the cast goes back to the
        // concrete class. Even the instance that is already registered is refused, and a direct
        // call throws where enabling a component logged the error.
        Engine::AddService(static_cast<ThingService*>(dynamic_cast<ThingService*>(live)));
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "新增服務物件失敗\nIThing");
    }
    OtherService unregistered;
    try {
        Engine::RemoveService(&unregistered);
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "移除服務物件失敗\nIOther");
    }
}

TEST_F(EngineTest, SwitchCleansUpFirstReportsProgressAndDropsSceneServices) {
    BootEngine();
    EXPECT_NE(Engine::GetService<SceneHub>(), nullptr);
    std::vector<std::string> events;
    // Declared after the vector its callbacks write to, so it is destroyed before that vector.
    ConnectionBag heard;
    heard += Engine::OnSceneSwitch.Subscribe([&] {
        events.push_back("switch");
        // Goes into both lists: the journal places the event against the clean-up, the events list
        // against the loading reports.
        Journal().push_back("OnSceneSwitch");
    });
    heard += Engine::OnSceneLoading.Subscribe([&](float p) { events.push_back("loading " + std::to_string(p)); });
    heard += Engine::OnSceneLoadingCompleted.Subscribe([&] { events.push_back("completed"); });
    Journal().clear();
    // The hub will throw during the switch. The error must end up in the log, and the switch must
    // still go through.
    Engine::GetService<SceneHub>()->throwOnCleanUp = true;

    Engine::SwitchScene("Story");
    // No frame has passed yet, so the clean-up and the event both happen inside the SwitchScene
    // call.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"CleanUp", "OnSceneSwitch"}));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "clean-up broke"));
    host().RunUntil([&] { return !events.empty() && events.back() == "completed"; }, 2.0);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Story");
    EXPECT_EQ(Engine::GetService<SceneHub>(), nullptr);
    EXPECT_NE(Engine::GetService<IThing>(), nullptr); // persistent service survives
    ASSERT_GE(events.size(), 3u);
    // std::to_string prints a float with six decimals, so full progress reads "loading 1.000000".
    // It has to come once, right before the completion.
    EXPECT_EQ(events[events.size() - 2], "loading 1.000000");
    EXPECT_EQ(std::count(events.begin(), events.end(), "loading 1.000000"), 1);
}

TEST_F(EngineTest, ReloadSwitchesFirstAndInstantLoadsStillReportOne) {
    BootEngine(0);
    std::vector<std::string> events;
    ConnectionBag heard;
    heard += Engine::OnSceneSwitch.Subscribe([&] { Journal().push_back("OnSceneSwitch"); });
    heard += Engine::OnSceneLoading.Subscribe([&](float p) { events.push_back("loading " + std::to_string(p)); });
    heard += Engine::OnSceneLoadingCompleted.Subscribe([&] { events.push_back("completed"); });
    Journal().clear();
    Engine::ReloadScene();
    // The reverse of SwitchScene's order: a reload raises the event first and cleans up after it.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"OnSceneSwitch", "CleanUp"}));
    host().Steps(3);
    // Guards the iterator arithmetic below, which needs at least two events.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(events.end() - 2, events.end()),
              (std::vector<std::string>{"loading 1.000000", "completed"}));
    EXPECT_EQ(std::count(events.begin(), events.end(), "loading 1.000000"), 1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Home");
}

TEST_F(EngineTest, ChangeLanguageRaisesEvenWhenUnchanged) {
    BootEngine();
    std::vector<int> seen;
    ScopedConnection changed = Engine::OnLanguageChanged.Subscribe([&](int id) { seen.push_back(id); });
    Engine::ChangeLanguage(1);
    Engine::ChangeLanguage(1);
    // Two calls with the same id give two events, so listeners cannot take the event as proof of a
    // change.
    EXPECT_EQ(seen, (std::vector<int>{1, 1}));
    EXPECT_EQ(Engine::LanguageId(), 1);
}

} // namespace
