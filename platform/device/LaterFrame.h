#pragma once
// LaterFrame: answers of device services and SDK stand-ins (gallery, share sheet, adverts) that
// must arrive on a later frame, never inside the call that asked. They run in the Media phase of
// the frame they are due, in due order then posting order, each guarded so one that throws is
// logged and the rest still run.

#include <cstddef>
#include <functional>

namespace platform {

class LaterFrame {
public:
    // Runs `answer` `frames` frames from now (at least one).
    static void Post(std::function<void()> answer, int frames = 1);
    static std::size_t Pending();
    // The frame pass.
    static void RunDue();
    static void Reset();
};

} // namespace platform
