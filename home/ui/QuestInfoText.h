#pragma once
// QuestInfoText: a quest's text as the player reads it, with the player's name for every "＠". The name goes
// in as plain text: it is never read as a format or as markup.

#include <string>

class QuestData;

std::string QuestInfoText(const QuestData& quest);
