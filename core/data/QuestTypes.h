#pragma once
// QuestTypes: the quest kinds a quest row may name, and the checks a quest table must pass when it
// loads. The task engine picks a listener by these same texts, so a row that loads is one it can run.

#include <string>
#include <vector>

class QuestData;

namespace QuestTypes {

inline constexpr const char* Bubble = "bubble";
inline constexpr const char* Money = "money";
inline constexpr const char* Check = "check";
inline constexpr const char* Construction = "construction";
inline constexpr const char* Believer = "believer";
inline constexpr const char* Dressup = "dressup";
inline constexpr const char* PhotoBeliever = "photo_be";
inline constexpr const char* PhotoBuilding = "photo_bu";
inline constexpr const char* Special = "special";

// Targets of a "special" quest.
inline constexpr const char* OpenMode = "openMode";
inline constexpr const char* OpenShop = "openShop";
inline constexpr const char* Buy303 = "buy303";
inline constexpr const char* UsePimo = "usePimo";
inline constexpr const char* TapGod = "tapGod";
inline constexpr const char* Open = "open";
inline constexpr const char* DestroyGrass = "destroyGrass";

// A page holds at most this many quests.
inline constexpr int MaxQuestsPerPage = 5;

bool IsKnown(const std::string& type);
// The kinds whose target is a number (a building or a cloth id).
bool ReadsNumericTarget(const std::string& type);
// The target as a decimal integer (an optional minus, digits, within int); false otherwise.
bool ParseTarget(const std::string& target, int& out);

// Throws DataError naming the page and the row: an unknown type, a target that is no number where the
// kind reads one, a page key other than "0-0" or "1-1" to "8-5", a page of more than five quests, or a
// type and target repeated on a page.
void CheckQuestTable(const std::vector<QuestData>& rows);

} // namespace QuestTypes
