#pragma once
// The routine scheduler: one list for the world, resumed once per frame after Update.

#include "platform/routine/Routine.h"

#include <string>
#include <vector>

namespace platform {

class GameObject;
class Component;
struct LifeToken;

struct RoutineState {
    std::uint64_t id = 0;
    Routine::Handle handle;
    std::weak_ptr<LifeToken> ownerObject;    // the game object whose life bounds the routine
    const LifeToken* ownerLife = nullptr;    // the same token, to be read only while ownerObject has not expired
    std::weak_ptr<LifeToken> ownerComponent; // the component that started it
    GameObject* owner = nullptr;
    const char* ownerType = ""; // the starting component's type, for the log
    std::string name;
    bool done = false;
    bool running = false;
    bool stopRequested = false;
};

class Scheduler {
public:
    // Starts a routine for a component: runs it at once up to its first suspension.
    static RoutineHandle Start(Component& owner, Routine routine);
    // Starts a child with the same owner as `parent` (used by awaiting a routine).
    static std::shared_ptr<RoutineState> StartChild(RoutineState& parent, Routine routine);
    static void Stop(const RoutineHandle& handle);
    static void StopAllOf(const Component& owner);
    // Ends every routine whose object is no longer active or alive.
    static void EndInactive();
    // The frame pass: resumes every routine whose wait is over.
    static void Tick();
    static std::size_t Count();
    static void Reset();

    static RoutineState* Current();
};

} // namespace platform
