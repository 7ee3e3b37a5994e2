/*
 * Holds believers first in, first out: AddSchedule appends at the back and GetNextBeliever takes
 * from the front.
 */
#include "home/temple/HittingSchedule.h"

#include "home/temple/Believer.h"
#include "home/temple/HomeManager.h"

#include <algorithm>

void HittingSchedule::SetUp(HomeManager& hub) {
    homeManager = &hub;
}

void HittingSchedule::AddSchedule(Believer& believer) {
    // Duplicates are not filtered; IsContain tells a caller whether the believer is already
    // queued.
    hittingQueue.emplace_back(&believer);
}

bool HittingSchedule::HasBeliever() const {
    return !hittingQueue.empty();
}

Believer* HittingSchedule::GetNextBeliever() {
    if (hittingQueue.empty()) {
        return nullptr;
    }
    // A believer that is gone yields null but is still popped, so null alone does not mean the
    // queue is empty.
    Believer* next = hittingQueue.front().Get();
    hittingQueue.pop_front();
    return next;
}

bool HittingSchedule::IsContain(const Believer& believer) const {
    return std::any_of(hittingQueue.begin(), hittingQueue.end(),
                       [&believer](const platform::Ref<Believer>& queued) { return queued.Get() == &believer; });
}
