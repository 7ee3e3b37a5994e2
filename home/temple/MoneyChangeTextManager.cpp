/*
 * Turns the record's money events into floating texts. Both events lead to the static
 * ShowMoneyChangeText, which takes an idle text from the pool or makes one; the text comes back
 * through Recycle, and a routine trims the surplus.
 */
#include "home/temple/MoneyChangeTextManager.h"

#include "core/data/NewPlayerData.h"
#include "framework/objects/RandomPosInBox.h"
#include "home/temple/MoneyChangeText.h"
#include "platform/core/Statics.h"

using namespace platform;

namespace {
StaticReset reset("MoneyChangeTextManager", [] { MoneyChangeTextManager::instance = nullptr; });
} // namespace

void MoneyChangeTextManager::Awake() {
    instance = this;
}

void MoneyChangeTextManager::Start() {
    made = NewPlayerData::OnMakeMoney.Subscribe([](int amount) { ShowMoneyChangeText(amount); });
    spent = NewPlayerData::OnSpendMoney.Subscribe([](int amount) { ShowMoneyChangeText(amount); });
    // Texts already in the pool get their callback here; ones made later get it from the prepare
    // step passed to Take.
    for (const Ref<MoneyChangeText>& text : texts.items) {
        if (text) {
            text->SetUp([this](MoneyChangeText& t) { Recycle(t); });
        }
    }
    StartRoutine(TrimRoutine());
}

void MoneyChangeTextManager::OnDestroy() {
    made.Disconnect();
    spent.Disconnect();
}

Routine MoneyChangeTextManager::TrimRoutine() {
    // Trims fall at about 10, 15, 20 seconds and so on.
    co_await Seconds(FirstTrim);
    while (true) {
        ResetItemCount();
        co_await Seconds(TrimEvery);
    }
}

void MoneyChangeTextManager::ShowMoneyChangeText(int amount) {
    // A manager being destroyed may still be referenced here, and new texts must not be made under
    // it.
    if (!instance || instance->gameObject().Destroying()) {
        return;
    }
    MoneyChangeTextManager& self = *instance;
    MoneyChangeText* text = self.texts.Take(self.textTemplate, self.transform(), [&self](MoneyChangeText& t) {
        t.SetUp([&self](MoneyChangeText& back) { self.Recycle(back); });
    });
    if (text != nullptr) {
        text->ShowText(amount, self.genArea ? self.genArea->GetRandLocalPosInBox() : Vector3{});
    }
}

void MoneyChangeTextManager::Recycle(MoneyChangeText& text) {
    texts.Return(text);
}

void MoneyChangeTextManager::ResetItemCount() {
    // Only idle texts count: with a maximum of 30 and 34 idle, four are destroyed, while those on
    // show are untouched.
    texts.Trim(maxCount);
}
