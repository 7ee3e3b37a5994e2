/*
 * Registers a capture function that reads the god through its public getters; GodController adds
 * the section in Awake and removes it in OnDestroy.
 */
#include "home/temple/GodControllerDump.h"

#include "home/temple/GodController.h"
#include "platform/host/StateDump.h"

using namespace platform;
using Json = StateDump::Json;

namespace {
Json Capture(const GodController& god) {
    return Json{{"chair", god.ChairShown()}, {"clip", god.ClipShown()}, {"floating", god.IsFloating()}};
}
} // namespace

void GodControllerDump::Add(const GodController& god) {
    StateDump::AddSection(Section, god, Capture);
}

void GodControllerDump::Remove() {
    StateDump::RemoveSection(Section);
}
