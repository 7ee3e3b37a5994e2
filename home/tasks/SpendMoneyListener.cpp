/*
 * Turns spend events into progress: with 50 counted, an event of -30 makes it 80.
 */
#include "home/tasks/SpendMoneyListener.h"

#include "core/data/NewPlayerData.h"
#include "core/data/QuestTypes.h"

SpendMoneyListener::SpendMoneyListener(int goal) : TaskListener(QuestTypes::Money, goal) {
    // The record raises minus the cost.
    Listen(NewPlayerData::OnSpendMoney.Subscribe([this](int amount) { CountTo(value - amount); }));
}
