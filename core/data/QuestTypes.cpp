/*
 * Checks a quest table row by row and stops at the first bad one, throwing an error that names the
 * row index, page and reason. CheckQuestTable runs the tests in a fixed order: page key, known
 * type, numeric target, page size, then duplicates.
 */
#include "core/data/QuestTypes.h"

#include "core/data/TableRows.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"

#include <charconv>
#include <map>
#include <set>

using platform::Format;

namespace QuestTypes {

namespace {

bool IsPageKey(const std::string& key) {
    if (key == "0-0") {
        return true;
    }
    return key.size() == 3 && key[0] >= '1' && key[0] <= '8' && key[1] == '-' && key[2] >= '1' && key[2] <= '5';
}

[[noreturn]] void Fail(std::size_t row, const QuestData& quest, const std::string& what) {
    throw platform::DataError(Format("table questList[{0}] (page {1}): {2}", row, quest.Key(), what));
}

} // namespace

bool IsKnown(const std::string& type) {
    static const std::set<std::string> known = {Bubble,  Money,   Check,         Construction, Believer,
                                                Dressup, Special, PhotoBeliever, PhotoBuilding};
    return known.contains(type);
}

bool ReadsNumericTarget(const std::string& type) {
    return type == Construction || type == Dressup || type == PhotoBuilding;
}

bool ParseTarget(const std::string& target, int& out) {
    const char* first = target.data();
    const char* last = first + target.size();
    if (target.empty() || target[0] == '+') {
        return false;
    }
    const auto [end, error] = std::from_chars(first, last, out);
    // The number must run to the end of the text: "30" gives 30, while "30a" stops at the letter
    // and fails. In that case out already holds 30, so use it only when the result is true.
    return error == std::errc() && end == last;
}

void CheckQuestTable(const std::vector<QuestData>& rows) {
    std::map<std::string, int> pageSizes;
    std::set<std::pair<std::string, std::string>> seen;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QuestData& quest = rows[i];
        if (!IsPageKey(quest.Key())) {
            Fail(i, quest, "the page key must be 1-1 to 8-5 (or the test page 0-0)");
        }
        if (!IsKnown(quest.Type())) {
            Fail(i, quest, "unknown quest type \"" + quest.Type() + "\"");
        }
        int number = 0;
        if (ReadsNumericTarget(quest.Type()) && !ParseTarget(quest.Target(), number)) {
            Fail(i, quest,
                 "a " + quest.Type() + " quest needs a whole number as target, not \"" + quest.Target() + "\"");
        }
        // Counts before comparing, so a page's fifth row passes and its sixth throws; rows of one
        // page need not be adjacent.
        if (++pageSizes[quest.Key()] > MaxQuestsPerPage) {
            Fail(i, quest, Format("the page has more than {0} quests", MaxQuestsPerPage));
        }
        // Type and target are joined without a separator, which stays unambiguous because no known
        // type is a prefix of another; a new type must keep that.
        if (!seen.emplace(quest.Key(), quest.Type() + quest.Target()).second) {
            Fail(i, quest,
                 "type \"" + quest.Type() + "\" with target \"" + quest.Target() + "\" is already on the page");
        }
    }
}

} // namespace QuestTypes
