#include "core/story/StorySceneManagerDump.h"

#include "core/story/StorySceneManager.h"
#include "platform/host/StateDump.h"

using namespace platform;
using Json = StateDump::Json;

namespace {
Json Capture(const StorySceneManager& manager) {
    return {{"manager", manager.TypeName()},
            {"story", manager.chapter > 0 ? manager.StoryId() : std::string()},
            {"leaving", manager.IsLeaving()}};
}
} // namespace

void StorySceneManagerDump::Add(const StorySceneManager& manager) {
    StateDump::AddSection(Section, manager, Capture);
}

void StorySceneManagerDump::Remove() {
    StateDump::RemoveSection(Section);
}
