#include "content/Content.h"
#include "content/scenes/core/CoreScenes.h"
#include "content/scenes/home/HomeScenes.h"
#include "content/scenes/story/StoryScenes.h"
#include "content/templates/core/CoreTemplates.h"
#include "content/templates/framework/FrameworkTemplates.h"
#include "content/templates/story/StoryTemplates.h"
#include "core/data/NewPlayerData.h"
#include "core/data/StringTable.h"
#include "core/data/TableManager.h"
#include "core/shell/Game.h"
#include "core/shell/GameConst.h"
#include "framework/audio/IAudioPlayer.h"
#include "framework/audio/IFilmPlayer.h"
#include "framework/input/InteractMask.h"
#include "framework/services/Engine.h"
#include "framework/services/IAssetLoader.h"
#include "framework/services/IDataRepository.h"
#include "framework/storymachine/IStoryMachine.h"
#include "framework/ui/FadeUI.h"
#include "framework/ui/UIMessage.h"
#include "platform/core/Log.h"
#include "platform/host/StateDump.h"
#include "platform/media/MediaLog.h"
#include "platform/media/VideoClip.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Pointer.h"
#include "tests/support/GameWorld.h"

#include <filesystem>
#include <fstream>
#include <memory>

using namespace platform;
using Zentrok::Engine;

namespace {

class ContentTest : public testing_support::GameWorld {
protected:
    void BootContent() {
        HostOptions o;
        o.assetsFolder = std::string(BRAKMOOR_SOURCE_DIR) + "/assets";
        o.setup = content::RegisterAll;
        Boot(o);
    }
};

TEST_F(ContentTest, BootsThroughTheEngineTemplateIntoTheSplash) {
    BootContent();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Pellow");
    ASSERT_NE(Engine::instance(), nullptr);
    std::vector<std::string> persistent;
    for (auto* go : SceneManager::PersistentScene().GetRootGameObjects()) {
        persistent.push_back(go->name);
    }
    // The data objects before the record, whose rules read them; the record and the story service before the
    // application root, which hands the story its role names.
    EXPECT_EQ(persistent, (std::vector<std::string>{"Engine", "GameService", "Overlay", "StringTable", "Table Manager",
                                                    "New Player Data", "Story Machine", "Game", "GameUtility"}));
    EXPECT_TRUE(StringTable::HasInstance());
    EXPECT_TRUE(TableManager::HasInstance());
    EXPECT_TRUE(NewPlayerData::HasInstance());
    EXPECT_NE(Game::instance(), nullptr);
    // Registered before the first frame, when the facade caches them.
    EXPECT_NE(Engine::GetService<Zentrok::IAssetLoader>(), nullptr);
    EXPECT_NE(Engine::GetService<Zentrok::IAudioPlayer>(), nullptr);
    EXPECT_NE(Engine::GetService<Zentrok::IDataRepository>(), nullptr);
    EXPECT_NE(Engine::GetService<Zentrok::IFilmPlayer>(), nullptr);
    EXPECT_NE(Engine::GetService<Zentrok::FadeUI>(), nullptr);
    EXPECT_NE(Engine::GetService<Zentrok::InteractMask>(), nullptr);
    auto* story = Engine::GetService<Zentrok::StoryMachine::IStoryMachine>();
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->Utils().GetStoryRoleNameWith("Cat").size(), 3u);
    EXPECT_FALSE(Log::Contains("no story service is registered"));
}

TEST_F(ContentTest, TheRecordLoadsItsMainSaveWhenTheEngineCreatesIt) {
    std::filesystem::create_directories(DataFolder() + "/Brakmoor");
    std::ofstream(DataFolder() + "/Brakmoor/NewPlayerData.sav")
        << R"({"PlayerData": {"isCreatePlayer": true, "money": 480, "level": 7}})";
    BootContent();
    EXPECT_TRUE(NewPlayerData::IsCreatePlayer());
    EXPECT_EQ(NewPlayerData::Money(), 480);
    EXPECT_EQ(NewPlayerData::Level(), 7);
}

TEST_F(ContentTest, TheDumpShowsTheRecordAndTheTables) {
    BootContent();
    NewPlayerData::MakeMoney(35);
    const StateDump::Json dump = StateDump::Capture();
    const StateDump::Json& record = dump.at("record");
    // Every saved member under its member name, in save order.
    EXPECT_EQ(record, platform::WriteJson(NewPlayerData::Instance().saved));
    EXPECT_EQ(record.size(), 29u);
    EXPECT_EQ(record.begin().key(), "isFirstOpen");
    EXPECT_EQ((--record.end()).key(), "watchInterstitialAdTimes");
    EXPECT_EQ(record["money"], 35);
    EXPECT_EQ(record["nowCatClothId"], 5);

    const StateDump::Json& tables = dump.at("tables");
    EXPECT_EQ(tables["believers"], TableManager::Believers().size());
    EXPECT_EQ(tables["buildings"], TableManager::Buildings().size());
    EXPECT_EQ(tables["questList"], 167u);
    EXPECT_EQ(tables["questPages"], 41u);
    EXPECT_GT(tables["believers"].get<int>(), 0);
}

// The splash's own switch to the logo is a real scene switch: it cleans both services up.
TEST_F(ContentTest, TheSplashsSwitchCleansTheRepositoryAndStopsTheFilm) {
    BootContent();
    Resources::Add("StreamingAssets/Films/intro.mp4", std::make_shared<VideoClip>("intro.mp4", 60.0));
    auto* repo = Engine::GetService<Zentrok::IDataRepository>();
    auto* film = Engine::GetService<Zentrok::IFilmPlayer>();
    ASSERT_NE(repo, nullptr);
    ASSERT_NE(film, nullptr);
    repo->AddData("kept", 1, Zentrok::CacheTag::NeverCleaned);
    repo->AddData("dropped", 2, Zentrok::CacheTag::CacheUntilCleanUp);
    int ends = 0;
    film->PlayFilmWith(
        "intro.mp4", [&ends] { ++ends; }, false);
    host().Steps(3);
    ASSERT_EQ(StateDump::Capture()["film"]["state"], "playing");

    ASSERT_TRUE(host().RunUntil([] { return SceneManager::ActiveSceneName() == GameConst::Scene_Logo; }, 5.0));
    const StateDump::Json dump = StateDump::Capture();
    EXPECT_EQ(dump["repository"], StateDump::Json({{"kept", "NeverCleaned"}}));
    EXPECT_EQ(dump["film"]["state"], "idle");
    EXPECT_EQ(ends, 0);
}

// Each area's registration adds its own scenes and templates and nothing of another area.
TEST_F(ContentTest, EachAreaRegistersItsOwnScenesAndTemplates) {
    struct Area {
        void (*registerAll)();
        std::vector<std::string> scenes;
        std::vector<std::string> templates;
    };
    const Area areas[] = {
        {content::RegisterFrameworkTemplates,
         {},
         {content::GameServiceTemplate, content::OverlayTemplate, "UIMessage"}},
        {content::RegisterCoreTemplates,
         {},
         {content::GameTemplate, content::GameUtilityTemplate, content::StringTableTemplate,
          content::TableManagerTemplate, content::NewPlayerDataTemplate}},
        {content::RegisterStoryTemplates,
         {},
         {content::StoryMachineTemplate, content::StoryStageTemplate, content::StoryDialogPanelTemplate,
          content::StoryRoleTemplate}},
        {content::RegisterCoreScenes, {"Pellow", "Logo", "MainMenu", "LoadData", "CreatePlayer"}, {}},
        {content::RegisterStoryScenes, {"Story", "Story_Review", content::StoryStageScene}, {}},
        {content::RegisterHomeScenes, {"Home", "DressingRoom", "DressingRoom_Pimo"}, {}},
    };
    const std::vector<std::string> everyTemplate = {content::GameServiceTemplate,
                                                    content::OverlayTemplate,
                                                    "UIMessage",
                                                    content::GameTemplate,
                                                    content::GameUtilityTemplate,
                                                    content::StringTableTemplate,
                                                    content::TableManagerTemplate,
                                                    content::NewPlayerDataTemplate,
                                                    content::StoryMachineTemplate,
                                                    content::StoryStageTemplate,
                                                    content::StoryDialogPanelTemplate,
                                                    content::StoryRoleTemplate,
                                                    "Engine"};
    for (const Area& area : areas) {
        HostOptions o;
        o.assetsFolder = std::string(BRAKMOOR_SOURCE_DIR) + "/assets";
        o.setup = [&] {
            area.registerAll();
            SceneManager::Register("Empty", [] {});
        };
        o.firstScene = "Empty";
        Boot(o);
        std::vector<std::string> scenes = SceneManager::RegisteredNames();
        scenes.pop_back();
        EXPECT_EQ(scenes, area.scenes);
        for (const std::string& path : everyTemplate) {
            const bool own = std::find(area.templates.begin(), area.templates.end(), path) != area.templates.end();
            EXPECT_EQ(Resources::Load<Prefab>(path) != nullptr, own) << path;
        }
    }
}

// The shipped box: it opens with its sound, centred, and its OK button takes a real tap once it has landed.
TEST_F(ContentTest, TheMessageBoxOpensAndItsButtonTakesATap) {
    BootContent();
    host().Steps(2);
    MediaLog::Clear();
    int ok = 0;
    Zentrok::UIMessage::ShowMessageOK("Saved", [&] { ++ok; });
    Zentrok::UIMessage* box = Zentrok::UIMessage::Instance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(MediaLog::Count(MediaEventKind::OneShot, "message_open"), 1u);
    host().Steps(21);
    EXPECT_FLOAT_EQ(box->frame->localPosition.y, -260);
    Pointer::Tap(box->okBtn->gameObject());
    while (Pointer::Pending() > 0) {
        host().Step();
    }
    EXPECT_EQ(ok, 1);
    EXPECT_FALSE(box->IsShown());
}

TEST_F(ContentTest, EverySceneNameSwitchesThroughTheEngine) {
    BootContent();
    for (const char* name :
         {GameConst::Scene_Logo, GameConst::Scene_MainMenu, GameConst::Scene_LoadData, GameConst::Scene_CreatePlayer,
          GameConst::Scene_Story, GameConst::Scene_StoryReview, GameConst::Scene_Home, GameConst::Scene_DressingRoom,
          GameConst::Scene_DressingRoom_Pimo}) {
        bool completed = false;
        ScopedConnection c = Engine::OnSceneLoadingCompleted.Subscribe([&] { completed = true; });
        // The start-up scenes move on by themselves (delayed calls, the curtain's callbacks): drop what the
        // last scene queued, so each switch is seen alone.
        Tweens::KillAll();
        Engine::SwitchScene(name);
        ASSERT_TRUE(host().RunUntil([&] { return completed; }, 2.0)) << name;
        EXPECT_EQ(SceneManager::ActiveSceneName(), name);
        EXPECT_EQ(Engine::instance()->gameObject().scene(), &SceneManager::PersistentScene());
    }
}

} // namespace
