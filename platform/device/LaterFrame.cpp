#include "platform/device/LaterFrame.h"

#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/scene/Frame.h"
#include "platform/scene/World.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {
struct Answer {
    long due;
    unsigned long order;
    std::function<void()> run;
};
struct Queue {
    std::vector<Answer> answers; // sorted by (due, order)
    unsigned long nextOrder = 0;
};
Queue& Q() {
    static Queue queue;
    return queue;
}

StaticReset reset("LaterFrame", [] { LaterFrame::Reset(); });
} // namespace

void LaterFrame::Post(std::function<void()> answer, int frames) {
    if (!Frame::Has(FramePhase::Media, "LaterFrame")) {
        Frame::Add(FramePhase::Media, "LaterFrame", [] { LaterFrame::RunDue(); });
    }
    auto& q = Q();
    Answer a{Time::frameCount + std::max(1, frames), q.nextOrder++, std::move(answer)};
    auto at = std::upper_bound(q.answers.begin(), q.answers.end(), a,
                               [](const Answer& x, const Answer& y) { return x.due < y.due; });
    q.answers.insert(at, std::move(a));
}

std::size_t LaterFrame::Pending() {
    return Q().answers.size();
}

void LaterFrame::RunDue() {
    auto& q = Q();
    auto end =
        std::find_if(q.answers.begin(), q.answers.end(), [](const Answer& a) { return a.due > Time::frameCount; });
    // Take the due ones out first: an answer may post more (they are due later).
    std::vector<Answer> due(std::make_move_iterator(q.answers.begin()), std::make_move_iterator(end));
    q.answers.erase(q.answers.begin(), end);
    for (auto& a : due) {
        World::Guard("later-frame answer", a.run);
    }
}

void LaterFrame::Reset() {
    Q() = Queue{};
}

} // namespace platform
