#include "home/temple/BelieverManager.h"

#include "core/data/NewPlayerDataHooks.h"
#include "core/shell/Game.h"
#include "core/shell/GameConst.h"
#include "core/shell/GameUtility.h"
#include "framework/objects/RandomPosInBox.h"
#include "home/temple/BelieverSpawner.h"
#include "home/temple/HomeManager.h"
#include "home/temple/HomeStateDump.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

using namespace platform;

namespace {
StaticReset reset("BelieverManager", [] {
    BelieverManager::autoSpawnCDCountTime = 0;
    BelieverManager::autoSpawnCountTime = 0;
    BelieverManager::suicideCountTween = {};
    BelieverManager::OnAutoSuicideSwitch.Clear();
    BelieverManager::OnSuicideCountDown.Clear();
    BelieverManager::OnAutoSpawnSwitch.Clear();
    BelieverManager::OnAutoSpawnCDStateSwitch.Clear();
    BelieverManager::OnSpawnCountDown.Clear();
    BelieverManager::OnSpawnCDCountDown.Clear();
});

// A linear countdown of a class-wide value to 0, bound to no object so it survives scene loads.
Tween CountDown(float& value, float seconds, Event<float>& onTick, std::function<void()> onEnd) {
    return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 0.0f, seconds)
        .SetEase(Ease::Linear)
        .OnUpdate([&value, &onTick] { onTick.Raise(value); })
        .OnComplete([&value, onEnd = std::move(onEnd)] {
            value = 0;
            onEnd();
        });
}
} // namespace

void BelieverManager::SetUp(HomeManager& hub) {
    homeManager = &hub;
    connections += OnAutoSuicideSwitch.Subscribe([this](bool sw) { BelieverManager_OnAutoSuicideSwitch(sw); });
    connections += OnAutoSpawnSwitch.Subscribe([this](bool sw) { BelieverManager_OnAutoSpawnSwitch(sw); });
    spawner->SetUp(hub, *this);
    connections += Game::OnAppFocus.Subscribe([this](bool focus) { OnAppFocus(focus); });
    connections += Game::OnAppPause.Subscribe([this](bool pause) { OnAppPause(pause); });
    connections += Game::OnAppQuit.Subscribe([this] { OnAppQuit(); });
    HomeStateDump::Add(*this);
    std::vector<std::string> keys = LoadOnSceneBelievers();
    // The ground holds no more than its maximum; a list grown past it (a damaged or edited save) would
    // stall the start making believers.
    if (const auto most = static_cast<std::size_t>(std::max(0, spawner->MaxBelieverCount())); keys.size() > most) {
        Log::Warning("BelieverManager: the saved list holds " + std::to_string(keys.size()) +
                     " believers, the ground at most " + std::to_string(most) + ": the rest are left out");
        keys.resize(most);
    }
    if (!keys.empty()) {
        spawner->GenBelievers(keys);
    }
}

void BelieverManager::Start() {
    if (GodsCallTime::autoSuicideCountTime != 0) {
        OnAutoSuicideSwitch.Raise(true);
        // The first home scene after a restart: the saved seconds start counting again.
        if (!suicideCountTween.IsActive()) {
            ContinueAutoSuicide();
        }
    }
    if (autoSpawnCountTime != 0) {
        OnAutoSpawnSwitch.Raise(true);
    }
    if (autoSpawnCDCountTime != 0) {
        OnAutoSpawnCDStateSwitch.Raise(true);
    }
}

void BelieverManager::OnDestroy() {
    connections.Clear();
    HomeStateDump::Remove(*this);
    SaveOnSceneBelievers();
}

Vector3 BelieverManager::AutoSuicidePos() const {
    return autoSuicidePos->position();
}

void BelieverManager::AddBeliever(const std::string& believerKey) {
    nowOnSceneBelievers.push_back(believerKey);
}

void BelieverManager::RemoveBeliever(const std::string& believerKey) {
    auto it = std::find(nowOnSceneBelievers.begin(), nowOnSceneBelievers.end(), believerKey);
    if (it != nowOnSceneBelievers.end()) {
        nowOnSceneBelievers.erase(it);
    }
}

int BelieverManager::GetOnSceneBelieverCount(const std::string& believerKey) const {
    return static_cast<int>(std::count(nowOnSceneBelievers.begin(), nowOnSceneBelievers.end(), believerKey));
}

Vector3 BelieverManager::GetMovePos() const {
    return movePos->GetRandPosInBox();
}

Vector3 BelieverManager::GetCoinPos() const {
    return CoinPos->GetRandLocalPosInBox();
}

void BelieverManager::DecreaseSpawnerTime() {
    spawner->DecreaseSpawnerTime();
}

void BelieverManager::AddTimeCounterListener(std::function<void(float)> call) {
    connections += spawner->OnCounterChange.Subscribe(std::move(call));
}

void BelieverManager::SpawnImmdiate() {
    spawner->SetTimeCounter(0);
}

void BelieverManager::StartAutoSuicide() {
    if (GodsCallTime::autoSuicideCountTime != 0) {
        return;
    }
    OnAutoSuicideSwitch.Raise(true);
    GodsCallTime::autoSuicideCountTime = autoSuicideCD;
    ContinueAutoSuicide();
}

void BelieverManager::ContinueAutoSuicide() {
    suicideCountTween = CountDown(GodsCallTime::autoSuicideCountTime, GodsCallTime::autoSuicideCountTime,
                                  OnSuicideCountDown, [] { OnAutoSuicideSwitch.Raise(false); });
}

void BelieverManager::StartAutoSpawn() {
    if (autoSpawnCDCountTime != 0) {
        return;
    }
    OnAutoSpawnSwitch.Raise(true);
    autoSpawnCountTime = autoSpawnDuration;
    CountDown(autoSpawnCountTime, autoSpawnDuration, OnSpawnCountDown, [] { OnAutoSpawnSwitch.Raise(false); });
    // The cooldown counts from the call's start.
    OnAutoSpawnCDStateSwitch.Raise(true);
    autoSpawnCDCountTime = autoSpawnCD;
    CountDown(autoSpawnCDCountTime, autoSpawnCD, OnSpawnCDCountDown, [] { OnAutoSpawnCDStateSwitch.Raise(false); });
}

void BelieverManager::OnAppPause(bool isPause) {
    if (isPause) {
        SaveOnSceneBelievers();
    }
}

void BelieverManager::OnAppFocus(bool isFocus) {
    if (!isFocus) {
        SaveOnSceneBelievers();
    }
}

void BelieverManager::OnAppQuit() {
    SaveOnSceneBelievers();
}

std::string BelieverManager::OnSceneBelieverFile() {
    return GameConst::SavePath_LastOnSceneBeliever;
}

std::vector<std::string> BelieverManager::LoadOnSceneBelievers() {
    try {
        return GameUtility::LoadData(GameConst::SaveKey_LastOnSceneBeliever, std::vector<std::string>{},
                                     OnSceneBelieverFile());
    } catch (const SaveFileError& e) {
        // A damaged list must not stop the home scene: the ground starts empty and the waves refill it.
        Log::Warning(e.what());
        return {};
    }
}

void BelieverManager::SaveOnSceneBelievers() const {
    try {
        GameUtility::SaveData(GameConst::SaveKey_LastOnSceneBeliever, nowOnSceneBelievers, OnSceneBelieverFile());
    } catch (const SaveFileError& e) {
        Log::Error(e.what());
    }
}

void BelieverManager::FirstInGameMaxBeliever() {
    const std::vector<std::string> believers(FirstInGameBelieverCount, NewPlayerDataHooks::FirstBelieverKey);
    GameUtility::SaveData(GameConst::SaveKey_LastOnSceneBeliever, believers, OnSceneBelieverFile());
}
