#include "platform/core/Errors.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Scheduler.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/StartHooks.h"
#include "tests/platform/scene/Recorder.h"
#include "tests/support/GameWorld.h"

#include <fstream>

using namespace platform;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

class SceneSwitchTest : public testing_support::GameWorld {
protected:
    void SetUp() override {
        GameWorld::SetUp();
        Journal().clear();
    }
    void BootScenes(int loadFrames) {
        HostOptions o;
        o.loadFrames = loadFrames;
        o.setup = [] {
            SceneManager::Register("First", [] { GameObject::Create("Old").AddComponent<Recorder>(); });
            SceneManager::Register("Second", [] { GameObject::Create("New").AddComponent<Recorder>(); });
            StartHooks::Add([] {
                auto& keeper = GameObject::Create("Keeper");
                keeper.AddComponent<Recorder>();
                Object::DontDestroyOnLoad(&keeper);
            });
        };
        Boot(o);
    }
};

TEST_F(SceneSwitchTest, StartHookRunsBeforeTheFirstScene) {
    BootScenes(2);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Keeper.Awake", "Keeper.OnEnable", "Old.Awake", "Old.OnEnable"}));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "First");
}

TEST_F(SceneSwitchTest, OldSceneIsGoneBeforeTheNewOneWakesAndPersistentObjectsStay) {
    BootScenes(2);
    host().Step();
    Journal().clear();
    auto op = SceneManager::LoadSceneAsync("Second");
    std::vector<float> progress;
    bool completedSeen = false;
    ScopedConnection completed = op->completed.Subscribe([&](AsyncOperation&) { completedSeen = true; });
    for (int i = 0; i < 5 && !op->isDone; ++i) {
        host().Step();
        progress.push_back(op->progress);
    }
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(completedSeen);
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_GE(progress.size(), 2u);
    EXPECT_LT(progress.front(), 1.0f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Old.OnDisable", "Old.OnDestroy", "New.Awake", "New.OnEnable"}));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Second");
    EXPECT_EQ(SceneManager::PersistentScene().GetRootGameObjects().size(), 1u);
}

TEST_F(SceneSwitchTest, ZeroFrameLoadActivatesAtTheEndOfTheFrame) {
    BootScenes(0);
    auto op = SceneManager::LoadSceneAsync("Second");
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "First");
    host().Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Second");
}

TEST_F(SceneSwitchTest, UnknownSceneNameIsAClearError) {
    BootScenes(2);
    try {
        SceneManager::LoadSceneAsync("Nowhere");
        FAIL();
    } catch (const ArgumentError& e) {
        EXPECT_NE(std::string(e.what()).find("'Nowhere'"), std::string::npos);
    }
}

class ResourcesTest : public testing_support::GameWorld {};

TEST_F(ResourcesTest, TemplatesTextAndTypeChecks) {
    testing_support::TempDir assets;
    std::ofstream(assets.Path() + "/tables.json") << R"({"rows": []})";
    std::filesystem::create_directories(assets.Path() + "/story/en");
    std::ofstream(assets.Path() + "/story/en/chapter1.json") << "{}";
    std::ofstream(assets.Path() + "/story/en/chapter2.json") << "{}";
    HostOptions o;
    o.assetsFolder = assets.Path();
    o.setup = [] {
        Resources::RegisterTemplate("Prefab/Thing", [](GameObject& root) {
            root.AddComponent<Recorder>("Thing");
            GameObject::Create("Part", &root.transform());
        });
    };
    BootEmpty(o);

    auto text = Resources::Load<TextAsset>("tables");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, R"({"rows": []})");
    EXPECT_EQ(Resources::Load<Prefab>("tables"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("missing"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("../etc/passwd"), nullptr);
    EXPECT_EQ(Resources::LoadAll<TextAsset>("story/en").size(), 2u);

    auto prefab = Resources::Load<Prefab>("Prefab/Thing");
    ASSERT_TRUE(prefab);
    Journal().clear();
    GameObject* a = Instantiate(prefab);
    GameObject* b = Instantiate(prefab);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name, "Thing");
    EXPECT_NE(a->transform().Find("Part"), nullptr);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Thing.Awake", "Thing.OnEnable", "Thing.Awake", "Thing.OnEnable"}));

    auto request = Resources::LoadAsync("tables");
    EXPECT_FALSE(request->isDone);
    host().Step();
    EXPECT_TRUE(request->isDone);
    EXPECT_TRUE(std::dynamic_pointer_cast<TextAsset>(request->asset));
}

TEST_F(ResourcesTest, MalformedManifestNamesTheFile) {
    testing_support::TempDir assets;
    std::ofstream(assets.Path() + "/manifest.json") << R"({"sprite": [{"width": 3}]})";
    HostOptions o;
    o.assetsFolder = assets.Path();
    Boot(o);
    try {
        Resources::LoadManifest();
        FAIL();
    } catch (const DataError& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("manifest.json"), std::string::npos);
        EXPECT_NE(what.find("entry 0"), std::string::npos);
    }
    std::ofstream(assets.Path() + "/manifest.json")
        << R"({"sprite": [{"path": "UI/Button", "width": 3, "pivot": [0, 1]}], "gadget": [{"path": "X/Y", "n": 2}]})";
    Resources::LoadManifest();
    auto sprite = Resources::Load<Sprite>("UI/Button");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->size.x, 3);
    EXPECT_EQ(sprite->pivot.y, 1);
    auto entry = Resources::Load<ManifestAsset>("X/Y");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->kind, "gadget");
    EXPECT_EQ(entry->data["n"], 2);
}

} // namespace
