/*
 * Registers a dump section holding the text that MoneyGroup::Shown returns; Add and Remove share
 * the Section name, so the two calls belong in pairs.
 */
#include "home/temple/MoneyGroupDump.h"

#include "home/temple/MoneyGroup.h"
#include "platform/host/StateDump.h"

using namespace platform;
using Json = StateDump::Json;

namespace {
Json Capture(const MoneyGroup& group) {
    return Json{{"shown", group.Shown()}};
}
} // namespace

void MoneyGroupDump::Add(const MoneyGroup& group) {
    StateDump::AddSection(Section, group, Capture);
}

void MoneyGroupDump::Remove() {
    StateDump::RemoveSection(Section);
}
