#pragma once
// BelieverSpawner: brings believers onto the temple ground. While the ground has room the wave
// countdown falls; at zero a wave fills every free place, its believers appearing one after another;
// then the countdown rests at zero until a place frees and restarts at the wave gap. Time away from
// the scene is caught up from the countdown file's write time. Each new believer is drawn from a pool
// of copies (the weighting lies in the number of copies); during the bunny's call two come every second
// with no maximum.
//
// Index: the pool entry · save files and scene values · events · set-up and lifecycle · the countdown ·
// waves and the rush · the pool · special buildings · save files.

#include "platform/core/Event.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Resources.h"

#include <memory>
#include <string>
#include <vector>

namespace Zentrok {
class RandomPosInBox;
class SimpleAudioPlayer;
} // namespace Zentrok
class Believer;
class BelieverData;
class BelieverManager;
class HomeManager;

class BelieverSpawner final : public platform::Component {
public:
    static constexpr const char* ClassName = "BelieverSpawner";

    // One pool entry: a kind's stored template and its money.
    struct BelieverMoney {
        BelieverMoney(std::shared_ptr<platform::Prefab> t, int money) : Template(std::move(t)), Money(money) {}
        std::shared_ptr<platform::Prefab> Template;
        int Money;
    };

    static constexpr const char* SavePath_CountTime = "Brakmoor/BelieverCountTime";
    static constexpr const char* SavePath_MaxBelieverCount = "Brakmoor/MaxBelieverCount";
    static constexpr const char* SavePath_TimeGap = "Brakmoor/GenBelieverTime";
    static constexpr int whenAutoSpawnBasicSubWeight = 4;
    // Added to the base maximum: 8 + 8 = 16 before buildings.
    static constexpr int ExtraMaxBeliever = 8;
    static constexpr int RushBelieversPerSecond = 2;
    static constexpr const char* LogGenBelievers = "Gen Believers Key : ";
    static constexpr const char* LogRemoveOther = "移除";

    platform::Ref<HomeManager> homeManager;
    platform::Ref<::BelieverManager> believerManager;
    float timeCounter = 0;
    float genBelieverTimeGap = 60;
    int maxBeliever = 8;
    float reduceTimeGap = 0;
    int extraBelieverCount = 0;
    // Set after a wave and by a catch-up that used the countdown up: the next free place restarts it.
    bool recoverFlag = false;
    float enableBelieverTimeGap = 0.2f;
    platform::Ref<Zentrok::RandomPosInBox> posGenerater;
    platform::Ref<Zentrok::SimpleAudioPlayer> simpleAudioPlayer;
    platform::RoutineHandle rushRoutine;
    std::vector<platform::Ref<Believer>> waitForEnableBelievers;
    std::vector<BelieverMoney> NowBelievers;

    platform::Event<int> OnExtraBelieverCountChange;
    platform::Event<float> OnReduceTimeGapChange;
    platform::Event<std::string> OnAddNewOtherBeliever;
    platform::Event<std::string> OnRemoveOtherBeliever;
    platform::Event<float> OnCounterChange;
    platform::Event<std::string> OnGenBeliever;
    platform::Event<> OnRecoverTime;
    static inline platform::Event<> OnCountDownToZero;

    // Called by the believer manager's set-up: listeners, then the pool.
    void SetUp(HomeManager& hub, ::BelieverManager& manager);
    // The first frame catches up the time away.
    void Start() override;
    void Update() override;
    // Drops the listeners and writes the save files.
    void OnDestroy() override;

    float TimeCounter() const { return timeCounter; }
    void SetTimeCounter(float value);
    float ReduceTimeGap() const { return reduceTimeGap; }
    void SetReduceTimeGap(float value);
    int ExtraBelieverCount() const { return extraBelieverCount; }
    void SetExtraBelieverCount(int value);
    int MaxBelieverCount() const { return maxBeliever + extraBelieverCount + ExtraMaxBeliever; }
    float GenBelieverTimeGap() const { return genBelieverTimeGap - reduceTimeGap; }

    // The bell's reward: 30 s off the countdown, never below 0.
    void DecreaseSpawnerTime();
    // Restores saved believers, shown at once, without sound or OnGenBeliever.
    void GenBelievers(const std::vector<std::string>& believerKeys);
    // A wave: every believer registered at once, shown one by one.
    void GenBeliever(int amount);
    // One hidden believer from the pool; null (and a warning) when the pool is empty.
    Believer* GenOneRandBeliever();
    void ChangeSpawnerBelievers();
    void SaveData();
    void LoadData();
    // LoadData, then the catch-up of the time away.
    void StartCountTime();
    // The catch-up alone: the seconds since the countdown file was written come off the countdown.
    void CatchUpTimeAway();

    void OnAppPause(bool isPause);
    void OnBuildBuilding(int buildingID);
    void OnDestoryBuilding(int buildingID);
    void OnClearAllBuilding();
    void OnAutoSpawnChange(bool sw);

private:
    platform::Routine EnableBelievers();
    platform::Routine Rush();
    Believer* MakeBeliever(const std::shared_ptr<platform::Prefab>& prefab, int money);
    void Show(Believer& believer) const;
    bool IsGodsCallRunning() const;
    int FreePlaces() const;
    // The bonus and the reduction that the placed special buildings give.
    void RecountBuildingEffects();

    platform::ConnectionBag connections;
};
