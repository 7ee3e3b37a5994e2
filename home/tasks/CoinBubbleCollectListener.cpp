/*
 * Each collect event adds one, until CountTo reaches the goal and drops the subscription.
 */
#include "home/tasks/CoinBubbleCollectListener.h"

#include "core/data/QuestTypes.h"
#include "home/temple/CoinBubble.h"

CoinBubbleCollectListener::CoinBubbleCollectListener(int goal) : TaskListener(QuestTypes::Bubble, goal) {
    Listen(CoinBubble::OnCoinBubbleCollect.Subscribe([this] { CountTo(value + 1); }));
}
