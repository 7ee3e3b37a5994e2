/*
 * Hands the state dump a function that turns the saved record into JSON, or a default-constructed
 * Json while no record instance exists.
 */
#include "core/data/NewPlayerDataDump.h"

#include "core/data/NewPlayerData.h"
#include "platform/host/StateDump.h"

using namespace platform;
using Json = StateDump::Json;

namespace {
Json Capture() {
    return NewPlayerData::HasInstance() ? Json(WriteJson(NewPlayerData::Instance().saved)) : Json();
}
} // namespace

void NewPlayerDataDump::Add() {
    StateDump::AddSection(Section, Capture);
}

void NewPlayerDataDump::Remove() {
    StateDump::RemoveSection(Section);
}
