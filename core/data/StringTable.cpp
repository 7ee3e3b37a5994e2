#include "core/data/StringTable.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Statics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

using namespace platform;

namespace {
Ref<StringTable>& Current() {
    static Ref<StringTable> instance;
    return instance;
}
StaticReset reset("StringTable", [] { Current().Reset(); });
} // namespace

void StringTable::Awake() {
    Current() = this;
    Object::DontDestroyOnLoad(&gameObject());
    gameObject().name = ObjectName;
    if (!stringTableJson) {
        throw DataError("StringTable: stringTableJson is not set on the template");
    }
    const std::string& path = stringTableJson->path;
    Document document;
    try {
        ReadJsonInto(OrderedJson::parse(stringTableJson->text), document);
    } catch (const nlohmann::json::exception& error) {
        throw DataError("string table '" + path + "' is not valid JSON: " + error.what());
    } catch (const JsonTypeError& error) {
        throw DataError("string table '" + path + "': " + error.what());
    }
    std::map<int, LanguageTexts> built;
    for (const StringData& row : document.stringTable) {
        if (!built.emplace(row.Key(), row.Strings()).second) {
            throw DataError(Format("string table '{0}': the key {1} appears twice", path, row.Key()));
        }
    }
    stringTable = std::move(document.stringTable);
    table = std::move(built);
}

void StringTable::OnDestroy() {
    if (Current().Get() == this) {
        Current().Reset();
    }
}

bool StringTable::HasInstance() {
    return static_cast<bool>(Current());
}

StringTable& StringTable::Instance() {
    if (StringTable* instance = Current().Get()) {
        return *instance;
    }
    throw NullReferenceError("StringTable: the string table is not loaded");
}

const std::string& StringTable::GetString(int key) {
    const auto& table = Instance().table;
    auto it = table.find(key);
    if (it == table.end()) {
        throw KeyNotFoundError(Format("StringTable: no text has the key {0}", key));
    }
    return CurrentLanguageTextOr(it->second, [key] { return Format("string {0}", key); });
}

bool StringTable::HasString(int key) {
    return Instance().table.contains(key);
}
