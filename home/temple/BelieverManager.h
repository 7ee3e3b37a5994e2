#pragma once
// BelieverManager: the home scene's register of believers (their keys, in order, saved so the same
// believers come back) and the keeper of the two timed calls. The god's call (every believer walks to
// the god's spot and dies there) and the bunny's call (a rush of believers, then a cooldown) are
// class-wide tweens bound to no object, so they run on in every scene; the manager re-raises their
// switches on its first frame so a new scene's listeners catch up.
//
// Index: the calls' statics and events · scene values · set-up and lifecycle · the register · points ·
// the calls · save files.

#include "core/shell/GodsCallTime.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Transform;
}
namespace Zentrok {
class RandomPosInBox;
}
class BelieverSpawner;
class HomeManager;

class BelieverManager final : public platform::Component {
public:
    static constexpr const char* ClassName = "BelieverManager";
    static constexpr float DefaultAutoSuicideCD = 1800;
    static constexpr float DefaultAutoSpawnCD = 120;
    static constexpr float DefaultAutoSpawnDuration = 30;
    static constexpr int FirstInGameBelieverCount = 8;

    platform::Ref<HomeManager> homeManager;

    // Seconds left of the bunny's call cooldown and of the bunny's call; 0 when none runs. The god's call
    // runs on GodsCallTime::autoSuicideCountTime, which the application root loads and saves.
    static inline float autoSpawnCDCountTime = 0;
    static inline float autoSpawnCountTime = 0;
    // The god's call countdown started in this run.
    static inline platform::Tween suicideCountTween;

    platform::Ref<platform::Transform> autoSuicidePos;
    float autoSuicideCD = DefaultAutoSuicideCD;
    float autoSpawnCD = DefaultAutoSpawnCD;
    float autoSpawnDuration = DefaultAutoSpawnDuration;
    std::vector<std::string> nowOnSceneBelievers;
    platform::Ref<BelieverSpawner> spawner;
    // Read in local positions: jump offsets of coins.
    platform::Ref<Zentrok::RandomPosInBox> CoinPos;
    // Read in world positions: walk targets.
    platform::Ref<Zentrok::RandomPosInBox> movePos;

    static inline platform::Event<bool> OnAutoSuicideSwitch;
    static inline platform::Event<float> OnSuicideCountDown;
    static inline platform::Event<bool> OnAutoSpawnSwitch;
    static inline platform::Event<bool> OnAutoSpawnCDStateSwitch;
    static inline platform::Event<float> OnSpawnCountDown;
    static inline platform::Event<float> OnSpawnCDCountDown;

    // The hub's set-up step: flag listeners first (so the flags are set before the spawner and the
    // music hear a switch), the spawner, the application events, then the saved believers.
    void SetUp(HomeManager& hub);
    // Brings the scene's listeners up to calls that started earlier.
    void Start() override;
    // Writes the register.
    void OnDestroy() override;

    platform::Vector3 AutoSuicidePos() const;
    bool IsAutoSuicide() const { return isAutoSuicide; }
    bool IsAutoSpawn() const { return isAutoSpawn; }
    int BelieverCount() const { return static_cast<int>(nowOnSceneBelievers.size()); }

    void AddBeliever(const std::string& believerKey);
    // Removes the first entry of the key (nothing when there is none).
    void RemoveBeliever(const std::string& believerKey);
    int GetOnSceneBelieverCount(const std::string& believerKey) const;

    platform::Vector3 GetMovePos() const;
    platform::Vector3 GetCoinPos() const;

    void DecreaseSpawnerTime();
    void AddTimeCounterListener(std::function<void(float)> call);
    // The developer tools: the wave is due now.
    void SpawnImmdiate();

    // Calls that run already, or a bunny's call in its cooldown, do nothing.
    void StartAutoSuicide();
    void ContinueAutoSuicide();
    void StartAutoSpawn();

    // A new game starts with eight ghosts on the ground.
    static void FirstInGameMaxBeliever();

    void BelieverManager_OnAutoSuicideSwitch(bool sw) { isAutoSuicide = sw; }
    void BelieverManager_OnAutoSpawnSwitch(bool sw) { isAutoSpawn = sw; }
    void OnAppPause(bool isPause);
    void OnAppFocus(bool isFocus);
    void OnAppQuit();

    // The register's file.
    static std::string OnSceneBelieverFile();
    static std::vector<std::string> LoadOnSceneBelievers();

private:
    void SaveOnSceneBelievers() const;

    bool isAutoSuicide = false;
    bool isAutoSpawn = false;
    platform::ConnectionBag connections;
};
