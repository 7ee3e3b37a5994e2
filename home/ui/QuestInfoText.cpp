/*
 * Puts the player's name into a quest's text; while no player data exists, the placeholder is
 * replaced with nothing.
 */
#include "home/ui/QuestInfoText.h"

#include "core/data/NewPlayerData.h"
#include "core/data/TableRows.h"
#include "framework/storymachine/StoryConst.h"
#include "platform/core/Strings.h"

std::string QuestInfoText(const QuestData& quest) {
    const std::string name = NewPlayerData::HasInstance() ? NewPlayerData::PlayerName() : std::string();
    return platform::Replace(quest.Info(), Zentrok::StoryMachine::StoryConst::PLAYER_NAME, name);
}
