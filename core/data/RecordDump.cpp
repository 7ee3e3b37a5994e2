/*
 * Registers Capture as a callback, so the values come from NewPlayerData when the dump calls it,
 * not at registration.
 */
#include "core/data/RecordDump.h"

#include "core/data/NewPlayerData.h"
#include "platform/host/StateDump.h"

void RecordDump::Register() {
    platform::StateDump::AddSection(SectionName, Capture);
}

nlohmann::ordered_json RecordDump::Capture() {
    if (!NewPlayerData::HasInstance()) {
        return nullptr;
    }
    // Chapter 2 and section 3 give a nextStory of "2-3", the same form as a quest page key.
    return {{"isCreatePlayer", NewPlayerData::IsCreatePlayer()},
            {"playerName", NewPlayerData::PlayerName()},
            {"sex", NewPlayerData::Sex()},
            {"level", NewPlayerData::Level()},
            {"money", NewPlayerData::Money()},
            {"nextStory",
             std::to_string(NewPlayerData::NextChapter()) + "-" + std::to_string(NewPlayerData::NextSection())}};
}
