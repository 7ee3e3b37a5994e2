#pragma once
// SpendMoneyListener: the "money" quest; adds the cost of every successful spend.

#include "home/tasks/TaskListener.h"

class SpendMoneyListener final : public TaskListener {
public:
    explicit SpendMoneyListener(int goal);
};
