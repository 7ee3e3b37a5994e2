#include "platform/routine/Routine.h"

#include "platform/core/Time.h"
#include "platform/routine/Scheduler.h"
#include "platform/scene/AsyncOperation.h"

namespace platform {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

namespace {
WaitState& WaitOf(Routine::Handle h) {
    WaitState& w = h.promise().wait;
    w = {};
    w.frame = Time::frameCount;
    return w;
}
} // namespace

bool Routine::await_suspend(Handle caller) {
    RoutineState* parent = caller.promise().state;
    auto child = Scheduler::StartChild(*parent, std::move(*this));
    if (child->done) {
        // Finished within its first step: the caller goes on without a frame's wait.
        return false;
    }
    WaitState& w = WaitOf(caller);
    w.kind = WaitKind::Child;
    w.child = child;
    return true;
}

bool RoutineHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->done;
}

std::uint64_t RoutineHandle::Id() const {
    auto s = state_.lock();
    return s ? s->id : 0;
}

void RoutineHandle::await_suspend(Routine::Handle caller) const {
    WaitState& w = WaitOf(caller);
    w.kind = WaitKind::Child;
    w.child = state_.lock();
}

void NextFrame::await_suspend(Routine::Handle h) const {
    WaitOf(h).kind = WaitKind::NextFrame;
}

void Seconds::await_suspend(Routine::Handle h) const {
    WaitState& w = WaitOf(h);
    w.kind = WaitKind::Seconds;
    w.start = Time::time;
    w.duration = seconds;
}

void RealSeconds::await_suspend(Routine::Handle h) const {
    WaitState& w = WaitOf(h);
    w.kind = WaitKind::RealSeconds;
    w.start = Time::unscaledTime;
    w.duration = seconds;
}

void Until::await_suspend(Routine::Handle h) const {
    WaitState& w = WaitOf(h);
    w.kind = WaitKind::Until;
    w.predicate = predicate;
}

void While::await_suspend(Routine::Handle h) const {
    WaitState& w = WaitOf(h);
    w.kind = WaitKind::While;
    w.predicate = predicate;
}

bool Operation::await_ready() const noexcept {
    return !operation || operation->isDone;
}

void Operation::await_suspend(Routine::Handle h) const {
    WaitState& w = WaitOf(h);
    w.kind = WaitKind::Operation;
    w.operation = operation;
}

} // namespace platform
