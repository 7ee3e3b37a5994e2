#pragma once
// CoinBubbleManager: makes a coin bubble every 5 s (frame time, without the game's time speed) while
// fewer than the maximum float, and keeps the count afloat and the countdown in two save files, written
// on a pause, at quit and when the scene ends. At every home set-up and every resume it catches up the
// time away from the countdown file's write time: the bubbles that time would have made, up to the
// free places, in constant work however long the time away.

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Resources.h"

#include <memory>
#include <vector>

namespace platform {
class DateTime;
}
namespace Zentrok {
class RandomPosInBox;
}
class CoinBubble;
class HomeManager;

class CoinBubbleManager final : public platform::Component {
public:
    static constexpr const char* ClassName = "CoinBubbleManager";
    static constexpr const char* SavePath_CountTime = "Brakmoor/CoinBubbleCountTime";
    static constexpr const char* SavePath_BubbleCount = "Brakmoor/CoinBubbleCount";
    static constexpr const char* SaveKey_CountTime = "CoinBubbleCountTime";
    static constexpr const char* SaveKey_BubbleCount = "CoinBubbleCount";
    static constexpr int DefaultMaxCount = 6;
    static constexpr int FirstInGameBubbles = 6;

    platform::Ref<HomeManager> homeManager;
    std::shared_ptr<platform::Prefab> coinBubble;
    std::vector<platform::Ref<Zentrok::RandomPosInBox>> posGeneraters;
    int maxCount = DefaultMaxCount;
    float timeCounter = 0;
    int bubbleCount = 0;

    float GenCoinBubbleTimeGap() const { return 5; }

    // Called by the hub after the believer manager: the saved bubbles, the catch-up, the pause and quit
    // listeners.
    void SetUp(HomeManager& hub);
    void Update() override;
    // Drops the listeners and writes both files.
    void OnDestroy() override;

    int LoadBubbleCount() const;
    void LoadCountTime();
    // The countdown file's write time, or now when there is none.
    platform::DateTime GetTimestamp() const;
    void ContinueCountTime();
    // The catch-up of `awaySeconds` from a saved countdown of `saved` seconds.
    void CatchUp(float saved, double awaySeconds);
    void SaveData() const;

    void OnAppPause(bool isPause);
    void OnAppQuit();

    void GenCoinBubble();
    void GenCoinBubbles(int count);
    void GenMaxAmountCoinBubble() {}
    void OnBubbleBreak();

    // A new game starts with six bubbles afloat.
    static void FirstInGameMaxBubble();

    // The bubbles made so far, broken and destroyed ones included.
    const std::vector<platform::Ref<CoinBubble>>& Made() const { return made; }

private:
    void CountDownTimer();
    // What is left of the time away once the saved countdown is paid: the bubbles, then the countdown.
    void MakeAwayBubbles(double rest);
    int FreePlaces() const;

    platform::ConnectionBag connections;
    std::vector<platform::Ref<CoinBubble>> made;
};
