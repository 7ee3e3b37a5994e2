#include "core/data/TableRows.h"

#include "platform/core/Errors.h"

#include <charconv>
#include <string>
#include <type_traits>

namespace {
// The text of the current language; the row is named only when it has none.
template <class Id>
const std::string& Text(const LanguageTexts& texts, const char* table, const Id& id, const char* field) {
    return CurrentLanguageTextOr(texts, [&] {
        if constexpr (std::is_same_v<Id, std::string>) {
            return std::string(table) + " '" + id + "' " + field;
        } else {
            return std::string(table) + " " + std::to_string(id) + " " + field;
        }
    });
}
} // namespace

const std::string& BuildingStringData::ObjectName() const {
    return Text(objectName, "building text", id, "objectName");
}
const std::string& BuildingStringData::Info() const {
    return Text(info, "building text", id, "info");
}
const std::string& BuildingStringData::Content() const {
    return Text(content, "building text", id, "content");
}

int ClothData::Number() const {
    int number = 0;
    const char* end = id.data() + id.size();
    const auto [at, error] = std::from_chars(id.data(), end, number);
    if (id.empty() || error != std::errc() || at != end) {
        throw platform::DataError("cloth id '" + id + "' is not a number");
    }
    return number;
}

const std::string& ClothData::ClothName() const {
    return Text(clothName, "cloth", id, "clothName");
}

const std::string& BelieverIllusData::CharName() const {
    return Text(charName, "believer book", id, "charName");
}
const std::string& BelieverIllusData::Description() const {
    return Text(description, "believer book", id, "description");
}
const std::string& BelieverIllusData::Line() const {
    return Text(line, "believer book", id, "line");
}

const std::string& QuestData::Info() const {
    return CurrentLanguageTextOr(info, [&] { return "quest " + type + " " + target + " of page '" + key + "' info"; });
}

const std::string& PimoTalkData::TalkText() const {
    return Text(talkText, "bunny talk", time, "talkText");
}

const std::string& ChapterNameData::ChapName() const {
    return CurrentLanguageTextOr(chapName, [] { return std::string("chapter name"); });
}
