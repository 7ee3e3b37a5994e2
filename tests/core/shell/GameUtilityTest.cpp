#include "core/shell/GameUtility.h"

#include "content/Content.h"
#include "content/templates/core/CoreTemplates.h"
#include "content/templates/framework/FrameworkTemplates.h"
#include "core/data/NewPlayerData.h"
#include "core/shell/GameConst.h"
#include "core/shell/GodsCallTime.h"
#include "framework/audio/AudioPlayer.h"
#include "framework/audio/IAudioPlayer.h"
#include "framework/input/InteractMask.h"
#include "framework/services/Engine.h"
#include "framework/services/IAssetLoader.h"
#include "framework/ui/FadeUI.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/media/AudioClip.h"
#include "platform/media/AudioSource.h"
#include "platform/media/MediaLog.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SaveStore.h"
#include "tests/support/GameWorld.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

using namespace platform;
using Zentrok::Engine;
using Zentrok::FadeUI;
using Zentrok::InteractMask;
using Zentrok::UISoundEffect;

namespace {

// The older save is read only: no path-less writer exists to reach it.
template <class T>
concept SavesWithoutPath = requires(const std::string& key, const T& value) {
    GameUtility::SaveData(key, value);
};
template <class T>
concept SavesBackupWithoutPath = requires(const std::string& key, const T& value) {
    GameUtility::SaveData_Backup(key, value);
};
template <class T>
concept SavesWithPath = requires(const std::string& key, const T& value) {
    GameUtility::SaveData(key, value, key);
};
static_assert(!SavesWithoutPath<int> && !SavesWithoutPath<std::string>);
static_assert(!SavesBackupWithoutPath<int> && !SavesBackupWithoutPath<bool>);
static_assert(SavesWithPath<int> && SavesWithPath<std::vector<std::string>>);

class GameUtilityTest : public testing_support::GameWorld {
protected:
    // The game's real start-up: the Engine template and its preload list.
    void BootGame(const std::function<void()>& extra = {}) {
        HostOptions o;
        o.assetsFolder = std::string(BRAKMOOR_SOURCE_DIR) + "/assets";
        // A scene that stays put: the splash moves on by itself after 2 s.
        o.firstScene = GameConst::Scene_Home;
        o.setup = [extra] {
            content::RegisterAll();
            if (extra) {
                extra();
            }
        };
        Boot(o);
        // The facade's first frame.
        host().Step();
    }

    static FadeUI& Curtain() { return *Engine::GetService<FadeUI>(); }
    static AudioSource& MusicSource() {
        auto& player = dynamic_cast<Zentrok::GameService::AudioPlayer&>(GameUtility::AudioPlayer());
        return *player.tracks.at(GameUtility::MusicTrack).Source();
    }
    static std::string File(const char* path) { return GameConst::SaveFile(path); }
};

TEST_F(GameUtilityTest, CachesTheFrameworkServicesOnItsFirstFrame) {
    BootGame();
    ASSERT_NE(GameUtility::instance(), nullptr);
    EXPECT_EQ(GameUtility::instance()->gameObject().scene(), &SceneManager::PersistentScene());
    EXPECT_EQ(&GameUtility::AssetLoader(), Engine::GetService<Zentrok::IAssetLoader>());
    EXPECT_EQ(&GameUtility::AudioPlayer(), Engine::GetService<Zentrok::IAudioPlayer>());
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
}

TEST_F(GameUtilityTest, AServiceMissingOnTheFirstFrameFailsStartUpNamingIt) {
    BootGame([] {
        // A preload list without the framework services.
        Resources::RegisterTemplate(Zentrok::Engine::EngineName, [](GameObject& root) {
            root.AddComponent<Engine>().preload = {Resources::Load<Prefab>(content::OverlayTemplate),
                                                   Resources::Load<Prefab>(content::GameUtilityTemplate)};
        });
    });
    bool named = false;
    for (const auto& line : Log::Lines()) {
        if (line.level == LogLevel::Error && line.text.find("GameUtility start-up failed") != std::string::npos) {
            named = line.text.find("IAssetLoader") != std::string::npos &&
                    line.text.find("IAudioPlayer") != std::string::npos &&
                    line.text.find("FadeUI") == std::string::npos;
            EXPECT_EQ(line.frame, 1) << "at once, on the first frame";
        }
    }
    EXPECT_TRUE(named);
    try {
        GameUtility::AudioPlayer();
        FAIL();
    } catch (const InvalidOperationError& e) {
        EXPECT_NE(std::string(e.what()).find("IAudioPlayer"), std::string::npos);
    }
    EXPECT_THROW(GameUtility::SwitchSceneWithFade(GameConst::Scene_Home), InvalidOperationError);
    EXPECT_THROW(GameUtility::PlayUISoundEffect(UISoundEffect::Open), InvalidOperationError);
}

TEST_F(GameUtilityTest, SwitchSceneWithFadeBlocksFadesMusicCallsBackWhenBlackThenSwitches) {
    BootGame();
    GameUtility::AudioPlayer().PlayAudio(GameUtility::MusicTrack, std::make_shared<AudioClip>("theme", 120), 0);
    host().RunFor(2);
    ASSERT_FLOAT_EQ(MusicSource().volume, 1);

    std::vector<std::string> order;
    ScopedConnection switched = Engine::OnSceneSwitch.Subscribe([&] { order.push_back("switch"); });
    const std::string before = SceneManager::ActiveSceneName();
    const long start = Time::frameCount;
    GameUtility::SwitchSceneWithFade(GameConst::Scene_Home, [&] {
        order.push_back("callback");
        EXPECT_FLOAT_EQ(Curtain().Alpha(), 1) << "the callback runs when the curtain is black";
        EXPECT_EQ(SceneManager::ActiveSceneName(), before);
    });
    EXPECT_TRUE(Curtain().IsBlocking()) << "input is blocked at once";
    host().Steps(7);
    EXPECT_NEAR(MusicSource().volume, 1 - 8.0f / 15, 1e-4) << "music track 0 fades over 0.5 s";
    host().Steps(7);
    EXPECT_TRUE(order.empty());
    EXPECT_FLOAT_EQ(MusicSource().volume, 0);
    host().Step();
    EXPECT_EQ(Time::frameCount - start, 15);
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "switch"}));
    EXPECT_FALSE(MusicSource().isPlaying());
    ASSERT_TRUE(host().RunUntil([] { return SceneManager::ActiveSceneName() == GameConst::Scene_Home; }, 2));
    EXPECT_FLOAT_EQ(Curtain().Alpha(), 1) << "the curtain stays black for the new scene to clear";
    EXPECT_TRUE(Curtain().IsBlocking());

    // A null callback works too.
    GameUtility::SwitchSceneWithFade(GameConst::Scene_Story, nullptr);
    ASSERT_TRUE(host().RunUntil([] { return SceneManager::ActiveSceneName() == GameConst::Scene_Story; }, 2));
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
}

TEST_F(GameUtilityTest, InterfaceSoundsPlayOnTheEffectsTrackAtItsVolume) {
    BootGame();
    MediaLog::Clear();
    const std::pair<UISoundEffect, const char*> cases[] = {{UISoundEffect::Open, "ui_open"},
                                                           {UISoundEffect::Back, "ui_back"},
                                                           {UISoundEffect::Button_1, "ui_button_1"},
                                                           {UISoundEffect::Button_2, "ui_button_2"},
                                                           {UISoundEffect::Option, "ui_option"}};
    for (const auto& [key, clip] : cases) {
        GameUtility::PlayUISoundEffect(key);
        EXPECT_EQ(MediaLog::Count(MediaEventKind::OneShot, clip), 1u) << clip;
    }
    for (const auto& shot : MediaLog::OfKind(MediaEventKind::OneShot)) {
        EXPECT_EQ(shot.source, "Effect");
        EXPECT_FLOAT_EQ(shot.volume, 1);
    }
    auto& bundle = GameUtility::instance()->uiAudioPack->bundle;
    bundle.pop_back();
    try {
        GameUtility::PlayUISoundEffect(UISoundEffect::Option);
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "找不到對應的 Key : Option");
    }
    EXPECT_EQ(MediaLog::Count(MediaEventKind::OneShot, "ui_option"), 1u);
}

TEST_F(GameUtilityTest, SetBlockRaycastLogsAndMasksWithoutNesting) {
    BootGame();
    auto* mask = Engine::GetService<InteractMask>();
    GameUtility::SetBlockRaycast(true);
    GameUtility::SetBlockRaycast(true);
    EXPECT_TRUE(mask->IsMasked());
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "Block Raycast : True"));
    GameUtility::SetBlockRaycast(false);
    EXPECT_FALSE(mask->IsMasked());
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "Block Raycast : False"));
}

TEST_F(GameUtilityTest, TheSaveRoutineRunsOnTheFacadeAcrossSceneSwitchesOnce) {
    BootGame();
    GameObject::Create("Record").AddComponent<NewPlayerData>();
    const std::string file = File(GameConst::NewPlayerDataSavePath);
    RoutineHandle routine = GameUtility::NewPlayerDataSaveRoutine();
    EXPECT_TRUE(routine.IsRunning());
    EXPECT_EQ(GameUtility::NewPlayerDataSaveRoutine().Id(), routine.Id()) << "a second call starts nothing";
    GameUtility::SwitchSceneWithFade(GameConst::Scene_Home);
    host().RunFor(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), GameConst::Scene_Home);
    EXPECT_TRUE(routine.IsRunning());
    host().RunFor(15);
    EXPECT_TRUE(SaveStore::Exists(file));
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "[New Player Data] Save Routine"));
}

TEST_F(GameUtilityTest, TypedReadsGiveTheDefaultAndCreateNothing) {
    BootGame();
    const std::string other = "Brakmoor/LastOnSceneBeliever";
    // Missing file.
    EXPECT_EQ(GameUtility::LoadData(GameConst::SaveKey_Money, 7), 7);
    EXPECT_EQ(GameUtility::LoadData_Backup(GameConst::SaveKey_Name, "nobody"), "nobody");
    EXPECT_EQ(GameUtility::LoadData("LastOnSceneBeliever", std::vector<std::string>{"ghost"}, other),
              std::vector<std::string>{"ghost"});
    EXPECT_FALSE(SaveStore::Exists(File(GameConst::GameDataSavePath)));
    EXPECT_FALSE(SaveStore::Exists(File(GameConst::GameDataBackupSavePath)));
    EXPECT_FALSE(SaveStore::Exists(GameConst::SaveFile(other)));

    // The older save as an earlier version wrote it.
    SaveStore::Save(GameConst::SaveKey_Money, 250, File(GameConst::GameDataSavePath));
    SaveStore::Save(GameConst::SaveKey_Name, std::string("Ada"), File(GameConst::GameDataBackupSavePath));
    const DateTime written = SaveStore::FileTime(File(GameConst::GameDataSavePath));
    EXPECT_EQ(GameUtility::LoadData(GameConst::SaveKey_Money, 7), 250);
    EXPECT_EQ(GameUtility::LoadData(GameConst::SaveKey_Level, 3), 3) << "a key the file lacks";
    EXPECT_EQ(GameUtility::LoadData_Backup(GameConst::SaveKey_Name, "nobody"), "Ada");
    EXPECT_EQ(SaveStore::Keys(File(GameConst::GameDataSavePath)), std::vector<std::string>{"Money"});
    EXPECT_EQ(SaveStore::FileTime(File(GameConst::GameDataSavePath)), written);
    EXPECT_THROW(GameUtility::LoadData(GameConst::SaveKey_Money, std::string("x")), SaveFileError)
        << "a stored value of another type";
}

TEST_F(GameUtilityTest, TypedWritesKeepTheOtherKeysAndNeverTouchTheOlderSave) {
    BootGame();
    const std::string path = GameConst::SavePath_AutoSuicideCountTime;
    GameUtility::SaveData("Other", std::map<std::string, int>{{"a", 1}}, path);
    GameUtility::SaveData(GameConst::SaveKey_AutoSuicideCountTime, 321.5f, path);
    GameUtility::SaveData(GameConst::SaveKey_AutoSuicideCountTime, 12.25f, path + std::string(".sav"));
    EXPECT_FLOAT_EQ(GameUtility::LoadData(GameConst::SaveKey_AutoSuicideCountTime, 0.0f, path), 12.25f);
    EXPECT_EQ(GameUtility::LoadData("Other", std::map<std::string, int>{}, path),
              (std::map<std::string, int>{{"a", 1}}));
    EXPECT_EQ(SaveStore::Keys(GameConst::SaveFile(path)),
              (std::vector<std::string>{"Other", GameConst::SaveKey_AutoSuicideCountTime}));

    for (const char* older : {GameConst::GameDataSavePath, GameConst::GameDataBackupSavePath}) {
        EXPECT_THROW(GameUtility::SaveData(GameConst::SaveKey_Money, 1, older), InvalidOperationError) << older;
        EXPECT_FALSE(SaveStore::Exists(File(older))) << older;
    }
}

} // namespace

namespace {

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(GameUtilityTest, ADamagedGodsCallFileIsSetAsideAtBootAndWrittenWholeAtTheNextSave) {
    const std::filesystem::path file =
        std::filesystem::path(DataFolder()) / File(GameConst::SavePath_AutoSuicideCountTime);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << "{\"AutoSuicideCountTime\": 12.5, \"cut off";
    BootGame();
    EXPECT_EQ(GodsCallTime::autoSuicideCountTime, 0.0f);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "moved aside"));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(ReadBytes(file.string() + ".damaged"), "{\"AutoSuicideCountTime\": 12.5, \"cut off");

    GodsCallTime::autoSuicideCountTime = 42.5f;
    host().Focus(false);
    host().Pause(true);
    host().Quit();
    host().Step();
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u) << "every later save works";
    EXPECT_FLOAT_EQ(
        SaveStore::Load(GameConst::SaveKey_AutoSuicideCountTime, File(GameConst::SavePath_AutoSuicideCountTime), 0.0f),
        42.5f);
}

TEST_F(GameUtilityTest, EveryKindOfDamageIsSetAsideByTypedReadsAndWrites) {
    BootGame();
    const std::string path = GameConst::SavePath_LastOnSceneBeliever;
    const std::filesystem::path file = std::filesystem::path(DataFolder()) / File(path.c_str());
    const std::vector<std::string> believers{"Believer_1"};
    const char* damage[] = {"", "not JSON", "[1, 2]", "\"text\"", "{\"LastOnSceneBeliever\": 7}"};
    for (const char* bytes : damage) {
        // A value of the wrong type is only damage to a reader; a write simply replaces it.
        const bool valueOnly = bytes[0] == '{';
        for (const bool readFirst : {true, false}) {
            if (valueOnly && !readFirst) {
                continue;
            }
            std::filesystem::remove(file.string() + ".damaged");
            std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
            if (readFirst) {
                EXPECT_EQ(GameUtility::LoadData(GameConst::SaveKey_LastOnSceneBeliever,
                                                std::vector<std::string>{"default"}, path),
                          std::vector<std::string>{"default"})
                    << "'" << bytes << "'";
            }
            GameUtility::SaveData(GameConst::SaveKey_LastOnSceneBeliever, believers, path);
            EXPECT_EQ(ReadBytes(file.string() + ".damaged"), bytes) << "'" << bytes << "'";
            EXPECT_EQ(SaveStore::Keys(File(path.c_str())),
                      std::vector<std::string>{GameConst::SaveKey_LastOnSceneBeliever});
            EXPECT_EQ(GameUtility::LoadData(GameConst::SaveKey_LastOnSceneBeliever, std::vector<std::string>{}, path),
                      believers);
        }
    }
    // The older save is never touched: its damage reaches the reader.
    const std::filesystem::path older = std::filesystem::path(DataFolder()) / File(GameConst::GameDataSavePath);
    std::ofstream(older, std::ios::binary) << "not JSON";
    EXPECT_THROW(GameUtility::LoadData(GameConst::SaveKey_Money, 0), SaveFileError);
    EXPECT_EQ(ReadBytes(older), "not JSON");
}

} // namespace
