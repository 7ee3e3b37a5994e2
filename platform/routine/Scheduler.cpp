#include "platform/routine/Scheduler.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <new>

namespace platform {

namespace {
struct SchedulerState {
    std::vector<std::shared_ptr<RoutineState>> entries;
    std::uint64_t nextId = 0;
    RoutineState* current = nullptr;
    int ticking = 0;
};
SchedulerState& S() {
    static SchedulerState state;
    return state;
}

// Asked of every routine every frame: reads the token without taking a share of it.
bool OwnerAlive(const RoutineState& r) {
    return !r.ownerObject.expired() && r.ownerLife->alive && r.owner != nullptr && r.owner->activeInHierarchy() &&
           !r.owner->Destroying();
}

void Finish(RoutineState& r) {
    if (r.done) {
        return;
    }
    r.done = true;
    if (r.handle) {
        auto h = r.handle;
        r.handle = {};
        // Destroying the frame runs the destructors of its locals (RAII guards).
        h.destroy();
    }
}

// "routine of Mover on 'Canvas/Panel'": where an exception that ended a routine came from.
std::string Where(const RoutineState& r) {
    const auto object = r.ownerObject.lock();
    const std::string place =
        object && object->alive && r.owner != nullptr ? " on '" + r.owner->transform().Path() + "'" : " (destroyed)";
    return std::string("routine of ") + r.ownerType + place;
}

// Runs one step; returns when the routine suspends or ends.
void Resume(RoutineState& r) {
    RoutineState* previous = S().current;
    S().current = &r;
    r.running = true;
    r.handle.promise().wait = {};
    r.handle.resume();
    r.running = false;
    S().current = previous;
    if (r.handle.done()) {
        if (auto ex = r.handle.promise().exception) {
            try {
                std::rethrow_exception(ex);
            } catch (const std::bad_alloc&) {
                throw;
            } catch (const std::exception& e) {
                Log::Error(Where(r) + ": " + e.what());
            } catch (...) {
                Log::Error(Where(r) + ": unknown exception");
            }
        }
        Finish(r);
    } else if (r.stopRequested || !OwnerAlive(r)) {
        Finish(r);
    }
}

bool Ready(const RoutineState& r) {
    const WaitState& w = r.handle.promise().wait;
    const bool later = Time::frameCount > w.frame;
    switch (w.kind) {
    case WaitKind::None:
    case WaitKind::NextFrame:
        return later;
    case WaitKind::Seconds:
        return later && Time::Elapsed(Time::time, w.start, w.duration);
    case WaitKind::RealSeconds:
        return later && Time::Elapsed(Time::unscaledTime, w.start, w.duration);
    case WaitKind::Until:
        return w.predicate();
    case WaitKind::While:
        return !w.predicate();
    case WaitKind::Child:
        return !w.child || w.child->done;
    case WaitKind::Operation:
        return !w.operation || w.operation->isDone;
    }
    return true;
}

std::shared_ptr<RoutineState> Launch(Routine routine, std::weak_ptr<LifeToken> object, std::weak_ptr<LifeToken> comp,
                                     GameObject* owner, const char* ownerType, std::string name) {
    auto state = std::make_shared<RoutineState>();
    state->id = ++S().nextId;
    state->handle = routine.Release();
    state->ownerLife = object.lock().get();
    state->ownerObject = std::move(object);
    state->ownerComponent = std::move(comp);
    state->owner = owner;
    state->ownerType = ownerType;
    state->name = std::move(name);
    state->handle.promise().state = state.get();
    S().entries.push_back(state);
    Resume(*state);
    return state;
}
} // namespace

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    if (!routine.Valid()) {
        return {};
    }
    GameObject& go = owner.gameObject();
    if (!go.activeInHierarchy() || go.Destroying() || !owner.IsAlive()) {
        Log::Error("Coroutine couldn't be started because the the game object '" + go.name + "' is inactive!");
        return {};
    }
    auto state = Launch(std::move(routine), go.Token(), owner.Token(), &go, owner.TypeName(), go.name);
    return RoutineHandle(state);
}

std::shared_ptr<RoutineState> Scheduler::StartChild(RoutineState& parent, Routine routine) {
    return Launch(std::move(routine), parent.ownerObject, parent.ownerComponent, parent.owner, parent.ownerType,
                  parent.name);
}

void Scheduler::Stop(const RoutineHandle& handle) {
    auto state = handle.State();
    if (!state || state->done) {
        return;
    }
    if (state->running) {
        state->stopRequested = true;
        return;
    }
    Finish(*state);
}

void Scheduler::StopAllOf(const Component& owner) {
    auto entries = S().entries;
    for (auto& e : entries) {
        auto comp = e->ownerComponent.lock();
        if (comp && comp->target == &owner && !e->done) {
            if (e->running) {
                e->stopRequested = true;
            } else {
                Finish(*e);
            }
        }
    }
}

void Scheduler::EndInactive() {
    // Runs for every object destroyed or switched off: the list is walked in place (nothing leaves it outside
    // the frame pass; routines started meanwhile are not looked at), and an entry is held only while its frame
    // is destroyed, since that runs the routine's destructors.
    const std::size_t count = S().entries.size();
    for (std::size_t i = 0; i < count && i < S().entries.size(); ++i) {
        RoutineState& e = *S().entries[i];
        if (!e.done && !OwnerAlive(e)) {
            if (e.running) {
                e.stopRequested = true;
            } else {
                const auto held = S().entries[i];
                Finish(*held);
            }
        }
    }
}

void Scheduler::Tick() {
    ++S().ticking;
    // Routines started during this pass wait for the next one.
    const std::size_t count = S().entries.size();
    for (std::size_t i = 0; i < count && i < S().entries.size(); ++i) {
        // Most entries are only looked at; one is held while the game's code runs on it (a predicate, a step,
        // the destructors of its frame).
        RoutineState* entry = S().entries[i].get();
        if (entry->done) {
            continue;
        }
        std::shared_ptr<RoutineState> held;
        if (!OwnerAlive(*entry)) {
            held = S().entries[i];
            Finish(*entry);
            continue;
        }
        const WaitKind kind = entry->handle.promise().wait.kind;
        if (kind == WaitKind::Until || kind == WaitKind::While) {
            held = S().entries[i];
        }
        bool ready = false;
        // A predicate runs inside the routine's frame: one that ends its own routine (destroys or switches
        // off the owner, stops the routine) or throws only asks for the end, which comes once it has returned.
        entry->running = true;
        try {
            ready = Ready(*entry);
        } catch (const std::bad_alloc&) {
            entry->running = false;
            throw;
        } catch (const std::exception& e) {
            Log::Error(Where(*entry) + ": " + e.what());
            entry->stopRequested = true;
        }
        entry->running = false;
        if (entry->stopRequested || !OwnerAlive(*entry)) {
            Finish(*entry);
            continue;
        }
        if (ready) {
            if (!held) {
                held = S().entries[i];
            }
            Resume(*entry);
        }
    }
    --S().ticking;
    if (S().ticking == 0) {
        auto& entries = S().entries;
        entries.erase(std::remove_if(entries.begin(), entries.end(), [](const auto& e) { return e->done; }),
                      entries.end());
    }
}

std::size_t Scheduler::Count() {
    std::size_t n = 0;
    for (const auto& e : S().entries) {
        n += e->done ? 0 : 1;
    }
    return n;
}

RoutineState* Scheduler::Current() {
    return S().current;
}

void Scheduler::Reset() {
    auto entries = std::move(S().entries);
    S().entries.clear();
    for (auto& e : entries) {
        Finish(*e);
    }
    S() = SchedulerState{};
}

} // namespace platform
