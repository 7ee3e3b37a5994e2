/*
 * Enabling puts the component in the engine's registry and, if it names a section, in the state
 * dump; disabling undoes both, with inDump telling whether there is a section to remove.
 */
#include "framework/services/GameServiceBase.h"

#include "framework/services/Engine.h"
#include "platform/host/StateDump.h"
#include "platform/scene/Ref.h"

using namespace platform;

namespace Zentrok {

void GameServiceBase::OnEnable() {
    Engine::AddService(this);
    if (const char* section = DumpSection()) {
        // The callback tests its Ref, so a dump taken once the component is gone yields empty
        // JSON.
        StateDump::AddSection(
            section, [self = Ref<GameServiceBase>(this)] { return self ? self->DumpState() : StateDump::Json(); });
        inDump = true;
    }
}

void GameServiceBase::OnDisable() {
    if (inDump) {
        StateDump::RemoveSection(DumpSection());
        inDump = false;
    }
    Engine::RemoveService(this);
}

} // namespace Zentrok
