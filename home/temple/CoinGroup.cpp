#include "home/temple/CoinGroup.h"

#include "core/data/NewPlayerData.h"
#include "framework/input/BasicSensorEnter.h"
#include "home/temple/Coin.h"
#include "platform/core/Statics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>

using namespace platform;

namespace {
// Every group alive, for the state dump.
std::vector<Ref<CoinGroup>> liveGroups;
StaticReset reset("CoinGroup", [] {
    liveGroups.clear();
    CoinGroup::baseWaitTime = 5;
});
} // namespace

const std::vector<CoinGroup::CoinConverter::MoneyToCoin> CoinGroup::CoinConverter::moneyToCoinTable{
    {3, 1}, {10, 3}, {20, 5}, {30, 7}, {999, 8}};

int CoinGroup::CoinConverter::ConvertToCoin(int amount) {
    for (const MoneyToCoin& row : moneyToCoinTable) {
        if (row.money >= amount) {
            return row.coin;
        }
    }
    return moneyToCoinTable.back().coin;
}

void CoinGroup::Awake() {
    liveGroups.emplace_back(this);
}

void CoinGroup::SetUp(int m) {
    money = m;
    Expo();
}

void CoinGroup::Expo() {
    Zentrok::BasicSensorEnter::Setup(
        *this,
        [this](Zentrok::BasicSensorEnter&) {
            if (!isFly) {
                AllFlyToUI();
            }
        },
        EnterSensorId);
    const int n = CoinConverter::ConvertToCoin(money);
    coins.clear();
    coinCount = n;
    const Vector3 from = coinPos ? coinPos->position() : transform().position();
    for (int i = 0; i < n; ++i) {
        GameObject* made = Instantiate(coinTemplate, &transform());
        Coin* coin = made != nullptr ? made->GetComponent<Coin>() : nullptr;
        if (coin == nullptr) {
            // A template without a coin: nothing can land, so nothing waits for it.
            --coinCount;
            continue;
        }
        made->transform().SetPosition(from);
        made->transform().localRotation = Quaternion::identity();
        coin->Expo(transform().position());
        coins.emplace_back(coin);
    }
    flyWaitRoutine = StartRoutine(WaitToFly());
}

Routine CoinGroup::WaitToFly() {
    co_await Seconds(baseWaitTime);
    if (!isFly) {
        AllFlyToUI();
    }
}

bool CoinGroup::CheckCanFly() const {
    return std::none_of(coins.begin(), coins.end(), [](const Ref<Coin>& coin) { return coin && coin->IsExpo(); });
}

void CoinGroup::AllFlyToUI() {
    // Sent once: a second send would fly the coins again and count their arrivals twice.
    if (isFly || !CheckCanFly()) {
        return;
    }
    isFly = true;
    StopRoutine(flyWaitRoutine);
    // Only the coins sent are waited for: one gone before the send never lands.
    coinCount = 0;
    for (std::size_t i = 0; i < coins.size(); ++i) {
        if (coins[i]) {
            ++coinCount;
            // A coin gone on its way never arrives: the money must not wait for it.
            landings.emplace_back(coins[i]->OnArrived.Subscribe([this] { OnCoinLanded(); }));
            landings.emplace_back(coins[i]->OnLostOnTheWay.Subscribe([this] { OnCoinLanded(); }));
            coins[i]->FlyToUI(static_cast<float>(FlyGap * static_cast<double>(i)));
        }
    }
    if (coinCount == 0) {
        CreditAndGo();
    }
}

void CoinGroup::OnCoinLanded() {
    // A group on its way out credits in its OnDestroy.
    if (--coinCount == 0 && !Life().destroying && !gameObject().Destroying()) {
        // Build mode switches the ground off while sent coins still fly: the credit waits until it is back.
        if (gameObject().activeInHierarchy()) {
            StartRoutine(CreditOnNextFrame());
        } else {
            creditWhenBack = true;
        }
    }
}

void CoinGroup::OnEnable() {
    if (creditWhenBack) {
        creditWhenBack = false;
        StartRoutine(CreditOnNextFrame());
    }
}

Routine CoinGroup::CreditOnNextFrame() {
    // The frame after the last arrival, as the counter flashes.
    co_await NextFrame();
    CreditAndGo();
}

void CoinGroup::CreditAndGo() {
    Credit();
    Object::Destroy(&gameObject(), RemoveAfterCredit);
}

void CoinGroup::Credit() {
    if (credited) {
        return;
    }
    credited = true;
    if (NewPlayerData::HasInstance()) {
        NewPlayerData::MakeMoney(money);
    }
}

void CoinGroup::OnDestroy() {
    // Sent coins were the player's: the money reaches the record even when the group goes first.
    if (isFly) {
        Credit();
    }
    std::erase_if(liveGroups, [this](const Ref<CoinGroup>& group) { return !group || group.Get() == this; });
}

const std::vector<Ref<CoinGroup>>& CoinGroup::LiveGroups() {
    return liveGroups;
}
