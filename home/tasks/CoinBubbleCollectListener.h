#pragma once
// CoinBubbleCollectListener: the "bubble" quest; one more for every coin bubble whose coin was credited.

#include "home/tasks/TaskListener.h"

class CoinBubbleCollectListener final : public TaskListener {
public:
    explicit CoinBubbleCollectListener(int goal);
};
