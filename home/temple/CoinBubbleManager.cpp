/*
 * Saved bubbles, the running countdown and the catch-up after time away all end in GenCoinBubble,
 * which raises bubbleCount; a burst lowers it through OnBubbleBreak. That count against maxCount
 * decides whether the countdown runs and how many bubbles may be added. SaveData also sets the
 * start of the next catch-up, because GetTimestamp reads the write time of the countdown file.
 */
#include "home/temple/CoinBubbleManager.h"

#include "core/data/NewPlayerData.h"
#include "core/shell/Game.h"
#include "core/shell/GameUtility.h"
#include "framework/objects/RandomPosInBox.h"
#include "home/temple/CoinBubble.h"
#include "home/temple/CoinBubbleManagerDump.h"
#include "home/temple/HomeManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/store/SaveStore.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace platform;

void CoinBubbleManager::SetUp(HomeManager& hub) {
    homeManager = &hub;
    // Saved bubbles come first because the catch-up fills only the places they leave: with 4 saved
    // and a maximum of 6, it adds at most 2.
    GenCoinBubbles(LoadBubbleCount());
    ContinueCountTime();
    connections += Game::OnAppPause.Subscribe([this](bool pause) { OnAppPause(pause); });
    connections += Game::OnAppQuit.Subscribe([this] { OnAppQuit(); });
    CoinBubbleManagerDump::Add(*this);
}

void CoinBubbleManager::OnDestroy() {
    connections.Clear();
    CoinBubbleManagerDump::Remove();
    // Before SetUp nothing has been loaded, and saving would overwrite both files with the initial
    // zeros.
    if (homeManager) {
        SaveData();
    }
}

void CoinBubbleManager::Update() {
    CountDownTimer();
}

void CoinBubbleManager::CountDownTimer() {
    // The countdown stands still while the sky is full.
    if (timeCounter > 0 && bubbleCount < maxCount) {
        timeCounter -= static_cast<float>(Time::deltaTime);
    }
    if (timeCounter < 0) {
        // Clamping makes the exact comparison with zero below hold. The overshoot is dropped, so
        // the next gap is a whole one.
        timeCounter = 0;
    }
    if (timeCounter == 0 && bubbleCount < maxCount) {
        GenCoinBubble();
        timeCounter += GenCoinBubbleTimeGap();
    }
}

int CoinBubbleManager::LoadBubbleCount() const {
    return GameUtility::LoadData(SaveKey_BubbleCount, 0, SavePath_BubbleCount);
}

void CoinBubbleManager::LoadCountTime() {
    timeCounter = GameUtility::LoadData(SaveKey_CountTime, GenCoinBubbleTimeGap(), SavePath_CountTime);
}

DateTime CoinBubbleManager::GetTimestamp() const {
    const std::string file = GameUtility::SaveFile(SavePath_CountTime);
    if (SaveStore::Exists(file)) {
        Log::Info("檔案存在");
        return SaveStore::FileTime(file);
    }
    Log::Info("檔案不存在");
    // No file means no time away: the difference taken in ContinueCountTime is then about zero.
    return Clock::UtcNow();
}

// On a resume this reads back only the countdown; bubbleCount keeps its value in memory, as the
// bubbles are still in the scene.
void CoinBubbleManager::ContinueCountTime() {
    LoadCountTime();
    const DateTime last = GetTimestamp();
    const double away = Clock::UtcNow().SecondsSince(last);
    Log::Info("lastDateTime" + last.ToString());
    Log::Info("offsetSecs " + std::to_string(away));
    CatchUp(timeCounter, away);
}

void CoinBubbleManager::CatchUp(float saved, double awaySeconds) {
    const double gap = GenCoinBubbleTimeGap();
    // A clock set back makes the time away negative: the countdown grows by it and no bubble comes.
    if (saved > awaySeconds) {
        // With 3 s saved and 2 s away, 1 s is left and no bubble is made.
        timeCounter = static_cast<float>(saved - awaySeconds);
    } else {
        MakeAwayBubbles(awaySeconds - saved);
    }
    // A full sky waits at the full gap.
    if (bubbleCount >= maxCount) {
        timeCounter = static_cast<float>(gap);
    }
}

// Example with a gap of 5: a rest of 12 gives extra = ceil(2.4) - 1 = 2, leaves a rest of 2, tries
// 3 bubbles and sets the countdown to 3. A rest of exactly 10 gives extra = 1, a rest of 5, 2
// bubbles and a countdown of 0, so the next Update makes the third if there is room.
void CoinBubbleManager::MakeAwayBubbles(double rest) {
    const double gap = GenCoinBubbleTimeGap();
    // The time away first pays off the countdown (one bubble), then one bubble per whole gap beyond the
    // first; what is left of the last gap is the new countdown.
    const double extra = rest > gap ? std::ceil(rest / gap) - 1 : 0;
    rest = std::clamp(rest - extra * gap, 0.0, gap);
    const double attempts = 1 + extra;
    // The minimum is taken in double, before the cast, because a very long time away could give a
    // number that does not fit an int.
    GenCoinBubbles(static_cast<int>(std::min<double>(FreePlaces(), attempts)));
    timeCounter = static_cast<float>(gap - rest);
}

void CoinBubbleManager::SaveData() const {
    Log::Info("Save coin bubble data");
    // A failed write is logged and goes no further, so a pause, quit or tear-down carries on.
    try {
        GameUtility::SaveData(SaveKey_CountTime, timeCounter, SavePath_CountTime);
        GameUtility::SaveData(SaveKey_BubbleCount, bubbleCount, SavePath_BubbleCount);
    } catch (const SaveFileError& e) {
        Log::Error(e.what());
    }
}

void CoinBubbleManager::OnAppPause(bool isPause) {
    if (isPause) {
        SaveData();
    } else {
        ContinueCountTime();
    }
}

void CoinBubbleManager::OnAppQuit() {
    SaveData();
}

int CoinBubbleManager::FreePlaces() const {
    return std::max(0, maxCount - bubbleCount);
}

void CoinBubbleManager::GenCoinBubble() {
    if (bubbleCount >= maxCount || !coinBubble || !homeManager) {
        return;
    }
    const std::size_t boxes = posGeneraters.size();
    Vector3 at;
    // The boxes are used in turn by the current count: with 3 boxes and 4 bubbles afloat, the next
    // one goes to index 1.
    if (boxes > 0 && posGeneraters[static_cast<std::size_t>(bubbleCount) % boxes]) {
        at = posGeneraters[static_cast<std::size_t>(bubbleCount) % boxes]->GetRandPosInBox();
    }
    GameObject* bubbleObject = Instantiate(coinBubble, &*homeManager->sceneTrans);
    if (bubbleObject == nullptr) {
        return;
    }
    bubbleObject->transform().SetPosition(at);
    bubbleObject->transform().SetLocalEulerAngles({0, 0, 0});
    if (auto* bubble = bubbleObject->GetComponent<CoinBubble>()) {
        // The callback holds a Ref and tests it, so a bubble that bursts after the manager is gone
        // calls nothing.
        bubble->SetMoney(NewPlayerData::CoinBubbleMoney(), [self = Ref<CoinBubbleManager>(this)] {
            if (self) {
                self->OnBubbleBreak();
            }
        });
        // Entries of bubbles already gone are dropped before each addition, which keeps the list
        // from growing with every bubble ever made.
        std::erase_if(made, [](const Ref<CoinBubble>& r) { return !r; });
        made.emplace_back(bubble);
    }
    bubbleCount += 1;
}

void CoinBubbleManager::GenCoinBubbles(int count) {
    // A count from a file may be anything: never more than the free places.
    const int n = std::min(count, FreePlaces());
    for (int i = 0; i < n; ++i) {
        GenCoinBubble();
    }
}

// Runs as the burst begins, so the place is free again while the coin still flies.
void CoinBubbleManager::OnBubbleBreak() {
    bubbleCount -= 1;
}

void CoinBubbleManager::FirstInGameMaxBubble() {
    // Only the file is written; the bubbles appear when a later SetUp loads the count.
    GameUtility::SaveData(SaveKey_BubbleCount, FirstInGameBubbles, SavePath_BubbleCount);
}
