#include "core/shell/GameUtility.h"

#include "core/data/NewPlayerData.h"
#include "core/data/StringTable.h"
#include "core/shell/Analytics.h"
#include "core/shell/DummyFirebase.h"
#include "core/shell/GameConst.h"
#include "core/shell/IAdBase.h"
#include "core/shell/UnionAdCenter.h"
#include "framework/audio/IAudioPlayer.h"
#include "framework/input/InteractMask.h"
#include "framework/services/Engine.h"
#include "framework/services/IAssetLoader.h"
#include "framework/ui/FadeUI.h"
#include "framework/ui/UIMessage.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/media/AudioClip.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/InstallAttribution.h"

#include <vector>

using namespace platform;
using Zentrok::Engine;

namespace {
Ref<GameUtility> current;
std::unique_ptr<IAdBase>& AdSlot() {
    static std::unique_ptr<IAdBase> adCenter;
    return adCenter;
}
GameUtility::WaveSubscriber& WaveSource() {
    static GameUtility::WaveSubscriber source;
    return source;
}

StaticReset reset("GameUtility", [] {
    current.Reset();
    AdSlot().reset();
});

std::string NotCached(const char* service) {
    return std::string("GameUtility: ") + service +
           " is not cached (the facade caches it on its first frame, and it was not registered then)";
}

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
} // namespace

template <class T> T* GameUtility::Cached<T>::Get() const {
    auto token = life.lock();
    return token && token->alive ? service : nullptr;
}

template <class T> GameUtility::Cached<T> GameUtility::Cache() {
    Cached<T> cached;
    cached.service = Engine::GetService<T>();
    if (auto* object = dynamic_cast<Object*>(cached.service)) {
        cached.life = object->Token();
    }
    return cached;
}

GameUtility* GameUtility::instance() {
    return current.Get();
}

void GameUtility::Awake() {
    current = this;
    if (reporter) {
        Instantiate(*reporter, nullptr);
    }
    Analytics::Install(std::make_unique<DummyFirebase>());
    AdSlot() = std::make_unique<UnionAdCenter>();
    if (WaveSource()) {
        waveDue = WaveSource()([] { RequestInterstitialAd(); });
    }
    Object::DontDestroyOnLoad(&gameObject());
}

void GameUtility::SetWaveSource(WaveSubscriber subscribe) {
    WaveSource() = std::move(subscribe);
}

void GameUtility::Start() {
    assetLoader = Cache<Zentrok::IAssetLoader>();
    audioPlayer = Cache<Zentrok::IAudioPlayer>();
    fade = Engine::GetService<Zentrok::FadeUI>();
    mask = Engine::GetService<Zentrok::InteractMask>();

    std::vector<std::string> missing;
    if (assetLoader.Get() == nullptr) {
        missing.emplace_back(Zentrok::IAssetLoader::ClassName);
    }
    if (audioPlayer.Get() == nullptr) {
        missing.emplace_back(Zentrok::IAudioPlayer::ClassName);
    }
    if (!fade) {
        missing.emplace_back(Zentrok::FadeUI::ClassName);
    }
    if (!mask) {
        missing.emplace_back(Zentrok::InteractMask::ClassName);
    }
    if (!missing.empty()) {
        std::string names;
        for (const auto& service : missing) {
            names += (names.empty() ? "" : ", ") + service;
        }
        // Every later call would otherwise meet a null service far from the cause.
        throw InvalidOperationError("GameUtility start-up failed: no service registered for " + names +
                                    " on the first frame (the Engine preload list must create it before then)");
    }
    StartInstallAttribution();
}

void GameUtility::StartInstallAttribution() {
    const std::string& attributionId = InstallAttribution::AttributionId();
    Log::Info("[Attribution] id : " + attributionId);
    AttributionOptions options;
    options.callbackObject = gameObject().name;
    options.collectAndroidId = true;
    options.collectImei = true;
    // The developer key and the package id are settings ("attribution"); the key is never logged.
    InstallAttribution::StartFromSettings(attributionId, options);
}

GameUtility& GameUtility::Require(const char* call) {
    GameUtility* facade = current.Get();
    if (facade == nullptr) {
        throw InvalidOperationError(std::string("GameUtility.") + call + ": no GameUtility exists");
    }
    return *facade;
}

Zentrok::IAssetLoader& GameUtility::AssetLoader() {
    auto* loader = Require("AssetLoader").assetLoader.Get();
    if (loader == nullptr) {
        throw InvalidOperationError(NotCached(Zentrok::IAssetLoader::ClassName));
    }
    return *loader;
}

Zentrok::IAudioPlayer& GameUtility::AudioPlayer() {
    auto* player = Require("AudioPlayer").audioPlayer.Get();
    if (player == nullptr) {
        throw InvalidOperationError(NotCached(Zentrok::IAudioPlayer::ClassName));
    }
    return *player;
}

Zentrok::FadeUI& GameUtility::Curtain() {
    auto* curtain = Require("Fade").fade.Get();
    if (curtain == nullptr) {
        throw InvalidOperationError(NotCached(Zentrok::FadeUI::ClassName));
    }
    return *curtain;
}

Zentrok::InteractMask& GameUtility::Mask() {
    auto* found = Require("SetBlockRaycast").mask.Get();
    if (found == nullptr) {
        throw InvalidOperationError(NotCached(Zentrok::InteractMask::ClassName));
    }
    return *found;
}

void GameUtility::SwitchSceneWithFade(const std::string& sceneName, Callback callback) {
    AudioPlayer().StopAudio(MusicTrack, SwitchMusicFade);
    Curtain().Fade(true, 0, [sceneName, callback = std::move(callback)] {
        if (callback) {
            callback();
        }
        Engine::SwitchScene(sceneName);
    });
}

void GameUtility::Fade(bool isBlack, Callback callback) {
    Curtain().Fade(isBlack, 0, std::move(callback));
}

std::shared_ptr<AudioClip> GameUtility::GetUIAudio(Zentrok::UISoundEffect key) {
    GameUtility& facade = Require("GetUIAudio");
    if (!facade.uiAudioPack) {
        throw InvalidOperationError("GameUtility: no interface sound pack is set on the facade");
    }
    return facade.uiAudioPack->GetAudioClipWith(key);
}

void GameUtility::PlayUISoundEffect(Zentrok::UISoundEffect key) {
    AudioPlayer().PlayOneShot(EffectsTrack, GetUIAudio(key), 0);
}

void GameUtility::SetBlockRaycast(bool blockRaycast) {
    Log::Info(Zentrok::InteractMask::BlockRaycastLine(blockRaycast));
    Mask().SetMask(blockRaycast);
}

// Holds the input block for an advert routine: the routine's frame goes on every way out (its end, an
// exception, its object deactivated or destroyed), and the block goes with it.
class GameUtility::InputBlock {
public:
    InputBlock() { SetBlockRaycast(true); }
    ~InputBlock() { Release(); }
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;

    void Release() {
        if (!held_) {
            return;
        }
        held_ = false;
        // At teardown the mask may be gone before the routine: there is nothing left to open then.
        GameUtility* facade = current.Get();
        if (facade != nullptr && facade->mask) {
            SetBlockRaycast(false);
        }
    }

private:
    bool held_ = true;
};

Routine GameUtility::ShowRewardVideo(Callback rewardCallback) {
    InputBlock block;
    if (!AdCenter().ShowRewardAd()) {
        Zentrok::UIMessage::ShowMessageOK(StringTable::GetString(RewardVideoNotReadyKey));
        Log::Info(AdFailedLine);
        block.Release();
        co_return;
    }
    do {
        co_await NextFrame();
    } while (AdCenter().IsRewardAdPlaying());
    if (AdCenter().IsRewardAdGetReward()) {
        NewPlayerData::OnWatchVideoAD();
        if (rewardCallback) {
            rewardCallback();
        }
    } else {
        Log::Info(AdCancelledLine);
    }
    block.Release();
}

Routine GameUtility::ShowInterstitialAd(Callback rewardCallback) {
    InputBlock block;
    if (!AdCenter().ShowInterstitialAd()) {
        Log::Info(AdFailedLine);
        block.Release();
        co_return;
    }
    do {
        co_await NextFrame();
    } while (AdCenter().IsInterstitialAdShowing());
    NewPlayerData::OnWatchInterstitialAD();
    if (rewardCallback) {
        rewardCallback();
    }
    block.Release();
}

void GameUtility::RequestInterstitialAd() {
    IAdBase& ads = AdCenter();
    if (!ads.IsInterstitialAdShowing()) {
        ads.RequestInterstitialAd();
    }
}

bool GameUtility::IsInterstitialAdLoaded() {
    return AdCenter().IsInterstitialAdLoaded();
}

IAdBase& GameUtility::AdCenter() {
    if (!AdSlot()) {
        throw InvalidOperationError("GameUtility: no advert service (the facade makes one when it is created)");
    }
    return *AdSlot();
}

IFirebase& GameUtility::Firebase() {
    return Analytics::Sink();
}

void GameUtility::SetAdCenter(std::unique_ptr<IAdBase> service) {
    AdSlot() = std::move(service);
}

void GameUtility::SetFirebase(std::unique_ptr<IFirebase> sink) {
    Analytics::Install(std::move(sink));
}

RoutineHandle GameUtility::NewPlayerDataSaveRoutine() {
    GameUtility& facade = Require("NewPlayerDataSaveRoutine");
    if (facade.saveRoutine.IsRunning()) {
        Log::Warning("GameUtility: the progress record's save routine is already running");
        return facade.saveRoutine;
    }
    facade.saveRoutine = facade.StartRoutine(NewPlayerData::SaveDataAndBackupEvery15Sec());
    return facade.saveRoutine;
}

std::string GameUtility::LoadData(const std::string& key, const char* defaultValue) {
    return LoadData(key, std::string(defaultValue));
}

std::string GameUtility::LoadData(const std::string& key, const char* defaultValue, const std::string& savePath) {
    return LoadData(key, std::string(defaultValue), savePath);
}

std::string GameUtility::LoadData_Backup(const std::string& key, const char* defaultValue) {
    return LoadData_Backup(key, std::string(defaultValue));
}

std::string GameUtility::SaveFile(const std::string& savePath) {
    return EndsWith(savePath, SaveStore::Extension) ? savePath : GameConst::SaveFile(savePath);
}

std::string GameUtility::GameDataSavePath() {
    return GameConst::GameDataSavePath;
}
std::string GameUtility::GameDataBackupSavePath() {
    return GameConst::GameDataBackupSavePath;
}

bool GameUtility::IsOlderSave(const std::string& file) {
    return file == GameConst::SaveFile(GameConst::GameDataSavePath) ||
           file == GameConst::SaveFile(GameConst::GameDataBackupSavePath);
}

std::string GameUtility::WritableSaveFile(const std::string& savePath) {
    std::string file = SaveFile(savePath);
    if (IsOlderSave(file)) {
        throw InvalidOperationError("GameUtility.SaveData: the older save '" + file + "' is read only");
    }
    return file;
}

void GameUtility::SetAside(const std::string& file, const SaveFileError& error) {
    try {
        if (SaveStore::MoveAside(file, DamagedSuffix)) {
            Log::Warning(std::string(error.what()) + "; moved aside to " + SaveStore::FullPath(file).string() +
                         DamagedSuffix + " and read as the default");
        }
    } catch (const SaveFileError& moveError) {
        Log::Error(std::string(error.what()) + "; it cannot be moved aside: " + moveError.what());
    }
}
