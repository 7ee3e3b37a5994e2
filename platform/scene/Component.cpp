#include "platform/scene/Component.h"

#include "platform/routine/Scheduler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace platform {

Component::Component() = default;

Component::~Component() {
    World::Get().Unregister(*this);
}

Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) {
        return;
    }
    enabled_ = value;
    World::Get().SetComponentEnabled(*this, value);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Scheduler::Start(*this, std::move(routine));
}
void Component::StopRoutine(const RoutineHandle& handle) {
    Scheduler::Stop(handle);
}
void Component::StopAllRoutines() {
    Scheduler::StopAllOf(*this);
}

} // namespace platform
