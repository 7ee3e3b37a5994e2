#pragma once
// HittingSchedule: the queue of pressed believers, struck by the bunny in press order.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <deque>

class Believer;
class HomeManager;

class HittingSchedule final : public platform::Component {
public:
    static constexpr const char* ClassName = "HittingSchedule";

    platform::Ref<HomeManager> homeManager;
    std::deque<platform::Ref<Believer>> hittingQueue;

    void SetUp(HomeManager& hub);
    void AddSchedule(Believer& believer);
    bool HasBeliever() const;
    // Removes and returns the oldest; null when the queue is empty or that believer is gone.
    Believer* GetNextBeliever();
    bool IsContain(const Believer& believer) const;
};
