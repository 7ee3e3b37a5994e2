#pragma once
// StringTable: every interface text by integer key, one text per language, read once at start-up from
// the string-table document {"stringTable": [{"key": 1001, "strings": [tw, cn, en]}, ...]}.
// GetString answers with the text of the current language; there is no fallback text.

#include "core/data/Language.h"
#include "platform/scene/Component.h"
#include "platform/scene/Resources.h"
#include "platform/store/JsonFields.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// One row of the document.
class StringData {
public:
    int Key() const { return key; }
    const LanguageTexts& Strings() const { return strings; }

private:
    int key = 0;
    LanguageTexts strings;
    JSON_FIELDS(key, strings)
};

class StringTable final : public platform::Component {
public:
    static constexpr const char* ClassName = "StringTable";
    static constexpr const char* ObjectName = "StringTable";

    // Set on the template ("stringTable").
    std::shared_ptr<platform::TextAsset> stringTableJson;

    // Loads the document (throws DataError for a missing or malformed document or a repeated key).
    void Awake() override;
    void OnDestroy() override;

    static bool HasInstance();
    // Throws NullReferenceError when no string table is loaded.
    static StringTable& Instance();

    // The text of `key` in the current language. KeyNotFoundError for a key the table lacks, DataError
    // for a row without a text for the current language.
    static const std::string& GetString(int key);
    // Whether the table has the key.
    static bool HasString(int key);

    // The rows as read, in document order.
    const std::vector<StringData>& Rows() const { return stringTable; }

private:
    struct Document {
        std::vector<StringData> stringTable;
        JSON_FIELDS(stringTable)
    };

    std::vector<StringData> stringTable;
    std::map<int, LanguageTexts> table;
};
