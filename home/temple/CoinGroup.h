#pragma once
// CoinGroup: the heap of coins a dead believer leaves. The coins jump out, rest until a swipe over the
// group or 5 s, then fly one after another to the money counter; when the last one lands the group's
// whole money is credited once and the group goes.
//
// The credit happens exactly once: on the first frame after the last arrival, or, when the group goes
// before that with its coins already sent (the scene ends with coins in flight), as it goes. A group
// that never sent its coins credits nothing.

#include "platform/core/Event.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Resources.h"

#include <memory>
#include <vector>

namespace platform {
class Transform;
}
class Coin;

class CoinGroup final : public platform::Component {
public:
    static constexpr const char* ClassName = "CoinGroup";
    static constexpr double FlyGap = 0.05;
    static constexpr double RemoveAfterCredit = 0.2;
    static constexpr int EnterSensorId = 0;

    // The money-to-coin table: the coins of the first row whose money is at least the amount.
    class CoinConverter {
    public:
        struct MoneyToCoin {
            int money;
            int coin;
            MoneyToCoin(int m, int c) : money(m), coin(c) {}
        };
        static const std::vector<MoneyToCoin> moneyToCoinTable;

        // Amounts past the last row give its coins: the money of a rich believer must never be lost.
        static int ConvertToCoin(int money);
    };

    int money = 0;
    int coinCount = 0;
    std::shared_ptr<platform::Prefab> coinTemplate;
    platform::Ref<platform::Transform> coinPos;
    bool isFly = false;
    platform::RoutineHandle flyWaitRoutine;
    static inline float baseWaitTime = 5;
    std::vector<platform::Ref<Coin>> coins;

    // Called once by the dying believer: the money, then the drop.
    void SetUp(int m);
    // Sends the coins, unless one is still jumping.
    void AllFlyToUI();
    bool CheckCanFly() const;
    bool IsCredited() const { return credited; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Every group alive, in the order they were made.
    static const std::vector<platform::Ref<CoinGroup>>& LiveGroups();

private:
    void Expo();
    platform::Routine WaitToFly();
    void OnCoinLanded();
    bool creditWhenBack = false;
    platform::Routine CreditOnNextFrame();
    void CreditAndGo();
    void Credit();

    bool credited = false;
    // Each sent coin's arrival, or its loss on the way, counts once.
    std::vector<platform::ScopedConnection> landings;
};
