#include "core/data/TableManagerDump.h"

#include "core/data/TableManager.h"
#include "platform/host/StateDump.h"

using namespace platform;
using Json = StateDump::Json;

namespace {
Json Capture() {
    if (!TableManager::HasInstance()) {
        return Json();
    }
    const TableManager& manager = TableManager::Instance();
    // Counted in place: writing every row out only to count them was the dump's dearest part.
    Json summary = Json::object();
    manager.tables.VisitFields([&summary](const char* table, const auto& rows) { summary[table] = rows.size(); });
    summary["questPages"] = manager.QuestPageCount();
    return summary;
}
} // namespace

void TableManagerDump::Add() {
    StateDump::AddSection(Section, Capture);
}

void TableManagerDump::Remove() {
    StateDump::RemoveSection(Section);
}
