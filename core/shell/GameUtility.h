#pragma once
// GameUtility: the persistent facade. Static calls reach the framework services it caches on its first
// frame (asset loader, audio player, fade curtain, input mask), the interface sounds, the scene switch
// behind the curtain, the progress record's periodic save, the advert service and its routines, the
// analytics sink and typed access to single values in save files.
//
// Index: creation and first frame · cached services · scene switch and curtain · interface sounds and
// input block · the progress record's save routine · adverts and analytics · typed save-file access.
//
// A service missing on the first frame fails start-up there, with an error naming it; the accessors then
// throw the same kind of error instead of handing out null. Save paths are GameConst paths without the
// save store's extension (it is added). The older save ("PlayerData", "PlayerData_Backup") is read only.

#include "framework/ui/UIAudioPack.h"
#include "framework/ui/UISoundEffect.h"
#include "platform/core/Event.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Resources.h"
#include "platform/store/SaveStore.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class AudioClip;
}

class IAdBase;
class IFirebase;

namespace Zentrok {
class FadeUI;
class IAssetLoader;
class IAudioPlayer;
class InteractMask;
} // namespace Zentrok

class GameUtility final : public platform::Component {
public:
    static constexpr const char* ClassName = "GameUtility";
    static constexpr int MusicTrack = 0;
    static constexpr int EffectsTrack = 1;
    // Music fade of the scene switch; the curtain takes its own 0.5 s.
    static constexpr float SwitchMusicFade = 0.5f;

    using Callback = std::function<void()>;

    // Set on the template: the in-game log console (none in a headless build) and the interface sounds.
    std::shared_ptr<platform::Prefab> reporter;
    std::shared_ptr<Zentrok::UIAudioPack> uiAudioPack;

    // String shown when no rewarded video is ready.
    static constexpr int RewardVideoNotReadyKey = 1511;
    static constexpr const char* AdFailedLine = "播放廣告失敗";
    static constexpr const char* AdCancelledLine = "取消觀看廣告，而沒有取得獎勵";

    // Creation: becomes the instance, creates the log console, installs the analytics sink and the
    // advert service (which requests a rewarded video and an interstitial at once), survives scene loads.
    void Awake() override;
    // First frame: caches the four services (a missing one is a start-up error naming it), then starts
    // the install attribution.
    void Start() override;

    static GameUtility* instance();
    // The cached services; InvalidOperationError when they are not cached.
    static Zentrok::IAssetLoader& AssetLoader();
    static Zentrok::IAudioPlayer& AudioPlayer();

    // Music track 0 fades out over 0.5 s while the curtain fades to black (input blocked at once); when
    // black, `callback` (may be empty) runs, then Engine::SwitchScene. The curtain stays black.
    static void SwitchSceneWithFade(const std::string& sceneName, Callback callback = {});
    // The curtain's fade with no stagger.
    static void Fade(bool isBlack, Callback callback = {});

    // The pack's clip ("找不到對應的 Key : {0}" for a key it lacks).
    static std::shared_ptr<platform::AudioClip> GetUIAudio(Zentrok::UISoundEffect key);
    // A one-shot on the effects track at the track's own volume.
    static void PlayUISoundEffect(Zentrok::UISoundEffect key);
    // Logs "Block Raycast : True" (or False), then sets the input mask. No nesting count.
    static void SetBlockRaycast(bool blockRaycast);

    // Starts the progress record's periodic save on this persistent object, once.
    static platform::RoutineHandle NewPlayerDataSaveRoutine();

    // Advert routines; the caller runs them on one of its own objects. Input is blocked for their whole
    // length and released on every way out, also when the caller's object goes away mid-advert.
    // A rewarded video watched to the end is counted, then `rewardCallback` runs; with no video ready
    // the player sees string 1511 and the service asks for one; a video closed early grants nothing.
    static platform::Routine ShowRewardVideo(Callback rewardCallback);
    // Once the interstitial has rendered (or failed to, or closed), the view is counted and
    // `rewardCallback` runs; with none loaded only the log says so.
    static platform::Routine ShowInterstitialAd(Callback rewardCallback);
    // Preloads an interstitial unless one is showing.
    static void RequestInterstitialAd();
    // How to hear the believer spawner's count-down to zero, which lives in the home layer above: the home
    // area hands it over, and every facade made afterwards asks for an interstitial whenever a wave is due.
    using WaveSubscriber = std::function<platform::Connection(std::function<void()>)>;
    static void SetWaveSource(WaveSubscriber subscribe);
    static bool IsInterstitialAdLoaded();
    // The advert service; InvalidOperationError before a facade made one.
    static IAdBase& AdCenter();
    // The analytics sink; events sent before a facade installs one are dropped.
    static IFirebase& Firebase();
    // Replace what the facade installed (tests, tools); the facade owns what it holds.
    static void SetAdCenter(std::unique_ptr<IAdBase> service);
    static void SetFirebase(std::unique_ptr<IFirebase> sink);

    // Typed reads: the stored value when the file holds the key, else the default; nothing is written.
    // A damaged file (not JSON, or the value of the wrong type) is moved aside as ".damaged" with a warning
    // and read as the default, so the next save writes it whole. The older save is read only: there a
    // damaged file throws SaveFileError and stays where it is.
    template <class T> static T LoadData(const std::string& key, const T& defaultValue) {
        return LoadData(key, defaultValue, GameDataSavePath());
    }
    template <class T> static T LoadData(const std::string& key, const T& defaultValue, const std::string& savePath) {
        const std::string file = SaveFile(savePath);
        try {
            return platform::SaveStore::Load(key, file, defaultValue);
        } catch (const platform::SaveFileError& error) {
            if (!error.Damaged() || IsOlderSave(file)) {
                throw;
            }
            SetAside(file, error);
            return defaultValue;
        }
    }
    template <class T> static T LoadData_Backup(const std::string& key, const T& defaultValue) {
        return LoadData(key, defaultValue, GameDataBackupSavePath());
    }
    static std::string LoadData(const std::string& key, const char* defaultValue);
    static std::string LoadData(const std::string& key, const char* defaultValue, const std::string& savePath);
    static std::string LoadData_Backup(const std::string& key, const char* defaultValue);

    // Typed write into `savePath`, replacing the key and keeping the file's other keys; the file and its
    // folder are made when missing. A damaged file is moved aside (as by a read) and the file written anew.
    // The older save's files are refused (InvalidOperationError).
    template <class T> static void SaveData(const std::string& key, const T& data, const std::string& savePath) {
        const std::string file = WritableSaveFile(savePath);
        try {
            platform::SaveStore::Save(key, data, file);
        } catch (const platform::SaveFileError& error) {
            if (!error.Damaged()) {
                throw;
            }
            SetAside(file, error);
            platform::SaveStore::Save(key, data, file);
        }
    }
    // The older save is read only: there are no writers without a path.
    template <class T> static void SaveData(const std::string& key, const T& data) = delete;
    template <class T> static void SaveData_Backup(const std::string& key, const T& data) = delete;

    static constexpr const char* DamagedSuffix = ".damaged";

    // A GameConst save path with the save store's extension (kept when it is there already).
    static std::string SaveFile(const std::string& savePath);

private:
    class InputBlock;
    static GameUtility& Require(const char* call);
    void StartInstallAttribution();
    static Zentrok::FadeUI& Curtain();
    static Zentrok::InteractMask& Mask();
    static std::string GameDataSavePath();
    static std::string GameDataBackupSavePath();
    static std::string WritableSaveFile(const std::string& savePath);
    static bool IsOlderSave(const std::string& file);
    // Moves a damaged save file aside as ".damaged", logging a warning (an error when it cannot be moved).
    static void SetAside(const std::string& file, const platform::SaveFileError& error);

    // A service with the life of the object it sits on, so a destroyed one never answers.
    template <class T> struct Cached {
        T* service = nullptr;
        std::weak_ptr<platform::LifeToken> life;
        T* Get() const;
    };
    template <class T> static Cached<T> Cache();

    Cached<Zentrok::IAssetLoader> assetLoader;
    Cached<Zentrok::IAudioPlayer> audioPlayer;
    platform::Ref<Zentrok::FadeUI> fade;
    platform::Ref<Zentrok::InteractMask> mask;
    platform::RoutineHandle saveRoutine;
    platform::ScopedConnection waveDue;
};
