/*
 * Keeps one text equal to the player's money: Start subscribes to the change event and OnDestroy
 * drops the subscription. The state dump reads the amount back through Shown.
 */
#include "home/temple/MoneyGroup.h"

#include "core/data/NewPlayerData.h"
#include "home/temple/MoneyGroupDump.h"
#include "platform/ui/Text.h"

using namespace platform;

void MoneyGroup::Start() {
    moneyChange = NewPlayerData::OnMoneyChange.Subscribe([this](int m) { OnMoneyChange(m); });
    // The event reports later changes, so the present amount is put in here.
    if (NewPlayerData::HasInstance()) {
        OnMoneyChange(NewPlayerData::Money());
    }
    MoneyGroupDump::Add(*this);
}

void MoneyGroup::OnDestroy() {
    moneyChange.Disconnect();
    // The money section leaves with the counter, as the HUD's does.
    MoneyGroupDump::Remove();
}

void MoneyGroup::OnMoneyChange(int m) {
    if (money) {
        money->text = std::to_string(m);
    }
}

std::string MoneyGroup::Shown() const {
    return money ? money->text : std::string();
}
