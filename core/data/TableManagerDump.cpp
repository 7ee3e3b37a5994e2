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
    Json rows = WriteJson(manager.tables);
    Json summary = Json::object();
    for (const auto& [table, rowsOfTable] : rows.items()) {
        summary[table] = rowsOfTable.size();
    }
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
