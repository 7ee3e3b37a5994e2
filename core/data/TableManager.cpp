#include "core/data/TableManager.h"

#include "core/data/QuestTypes.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/host/StateDump.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

using namespace platform;

namespace {
Ref<TableManager>& Current() {
    static Ref<TableManager> instance;
    return instance;
}
StaticReset reset("TableManager", [] { Current().Reset(); });

// The dump section: the number of rows of every table and the quest pages.
constexpr const char* DumpSection = "tables";

// Ordinary buildings in the shop: by progress, then id.
bool OrdinaryBefore(const BuildingData& a, const BuildingData& b) {
    return std::make_tuple(a.Progress(), a.ID()) < std::make_tuple(b.Progress(), b.ID());
}
} // namespace

void TableManager::Awake() {
    Current() = this;
    Tables loaded = Parse(pimoTalkJson, "pimoTalkJson", tables);
    loaded = Parse(tableManagerJson, "tableManagerJson", std::move(loaded));
    CheckBuildingIds(loaded);
    QuestTypes::CheckQuestTable(loaded.questList);
    CheckClothIds(loaded);
    tables = std::move(loaded);
    LoadBelieverTemplates();
    BuildQuestPages();
    gameObject().name = ObjectName;
    Object::DontDestroyOnLoad(&gameObject());
    StateDump::AddSection(DumpSection, [] { return HasInstance() ? Instance().Summary() : StateDump::Json(); });
}

void TableManager::OnDestroy() {
    if (Current().Get() == this) {
        Current().Reset();
        StateDump::RemoveSection(DumpSection);
    }
}

StateDump::Json TableManager::Summary() const {
    // Counted in place: writing every row out only to count them was the dump's dearest part.
    StateDump::Json summary = StateDump::Json::object();
    tables.VisitFields([&summary](const char* table, const auto& rows) { summary[table] = rows.size(); });
    summary["questPages"] = questDic.size();
    return summary;
}

TableManager::Tables TableManager::Parse(const std::shared_ptr<TextAsset>& asset, const char* field, Tables into) {
    if (!asset) {
        throw DataError(std::string("TableManager: ") + field + " is not set on the template");
    }
    OrderedJson document;
    try {
        document = OrderedJson::parse(asset->text);
    } catch (const nlohmann::json::exception& error) {
        throw DataError("table asset '" + asset->path + "' is not valid JSON: " + error.what());
    }
    if (!document.is_object()) {
        throw DataError("table asset '" + asset->path + "' must be an object of named tables");
    }
    try {
        ReadJsonInto(document, into);
    } catch (const JsonTypeError& error) {
        throw DataError("table asset '" + asset->path + "': " + error.what());
    }
    return into;
}

void TableManager::CheckBuildingIds(const Tables& tables) {
    for (std::size_t i = 0; i < tables.buildings.size(); ++i) {
        const int id = tables.buildings[i].ID();
        if (id < 0 || id >= BuildingIdLimit) {
            throw DataError(
                Format("table buildings[{0}]: building id {1} is outside 0 to {2}", i, id, BuildingIdLimit - 1));
        }
    }
}

void TableManager::CheckClothIds(const Tables& tables) {
    try {
        for (const CatClothData& row : tables.catClothes) {
            row.Number();
        }
        for (const PimoClothData& row : tables.pimoClothes) {
            row.Number();
        }
    } catch (const DataError& error) {
        throw DataError(std::string("table clothes: ") + error.what());
    }
}

void TableManager::LoadBelieverTemplates() {
    for (BelieverData& row : tables.believers) {
        row.believerTemplate = Resources::Load<Prefab>(BelieverTemplateFolder + row.key);
    }
}

void TableManager::BuildQuestPages() {
    Log::Info(Format("{0}", Time::realtimeSinceStartup));
    questDic.clear();
    auto page = [this](const std::string& key) {
        std::vector<QuestData> quests;
        for (const QuestData& quest : tables.questList) {
            if (quest.Key() == key) {
                quests.push_back(quest);
            }
        }
        questDic.insert_or_assign(key, std::move(quests));
    };
    Log::Warning("!!!!!!!!!!!!!記得移除0-0!!!!!!!!!!!!!");
    page(TestPageKey);
    Log::Warning("!!!!!!!!!!!!!記得移除0-0!!!!!!!!!!!!!");
    for (int i = 0; i < PageCount; ++i) {
        page(PageKey(i / 5 + 1, i % 5 + 1));
    }
    Log::Info(Format("{0}", Time::realtimeSinceStartup));
}

std::string TableManager::PageKey(int chapter, int section) {
    return Format("{0}-{1}", chapter, section);
}

bool TableManager::HasInstance() {
    return static_cast<bool>(Current());
}

TableManager& TableManager::Instance() {
    if (TableManager* instance = Current().Get()) {
        return *instance;
    }
    throw NullReferenceError("TableManager: the game tables are not loaded");
}

const std::vector<BelieverData>& TableManager::Believers() {
    return Instance().tables.believers;
}
const std::vector<BuildingData>& TableManager::Buildings() {
    return Instance().tables.buildings;
}
const std::vector<BuildingStringData>& TableManager::BuildingStrings() {
    return Instance().tables.buildingStrings;
}
const std::vector<SpecialBuildingData>& TableManager::SpecialBuildings() {
    return Instance().tables.specialBuildings;
}
const std::vector<CatClothData>& TableManager::CatClothes() {
    return Instance().tables.catClothes;
}
const std::vector<PimoClothData>& TableManager::PimoClothes() {
    return Instance().tables.pimoClothes;
}
const std::vector<BelieverIllusData>& TableManager::BelieverIllus() {
    return Instance().tables.believerIllus;
}
const OrderedMap<std::string, std::vector<QuestData>>& TableManager::Quest() {
    return Instance().questDic;
}
const std::vector<PimoTalkData>& TableManager::PimoTalk() {
    return Instance().tables.pimoTalks;
}
const std::vector<CharacterNameData>& TableManager::AllCharacterNames() {
    return Instance().tables.characterNames;
}
const std::vector<ChapterNameData>& TableManager::AllChapterNames() {
    return Instance().tables.chapterNames;
}

const BelieverData& TableManager::GetBelieverData(const std::string& name) {
    for (const BelieverData& row : Believers()) {
        if (row.Key() == name) {
            return row;
        }
    }
    throw KeyNotFoundError("TableManager: no believer row has the key '" + name + "'");
}

const BuildingStringData& TableManager::GetBuilgingStringsData(int id) {
    for (const BuildingStringData& row : Instance().tables.buildingStrings) {
        if (row.ID() == id) {
            return row;
        }
    }
    throw KeyNotFoundError(Format("TableManager: no building text row has the id {0}", id));
}

std::vector<const BuildingData*> TableManager::GetSortByProgressBuildingDatas() {
    // Two specials compare by table position alone, and that need not agree with their progress, so
    // no sort key fits every pair. Specials keep their table order and are merged, by progress then
    // id, into the ordinary buildings sorted that way: every pair of specials and every pair of
    // ordinary buildings follows the shop's rule, and a mixed pair does wherever the specials'
    // progress allows it.
    std::vector<const BuildingData*> ordinary;
    std::vector<const BuildingData*> specials;
    for (const BuildingData& row : Buildings()) {
        (row.IsSpecial() ? specials : ordinary).push_back(&row);
    }
    std::stable_sort(ordinary.begin(), ordinary.end(),
                     [](const BuildingData* a, const BuildingData* b) { return OrdinaryBefore(*a, *b); });
    std::vector<const BuildingData*> sorted;
    sorted.reserve(ordinary.size() + specials.size());
    // A merge by hand: the specials are not sorted, which std::merge would not allow.
    std::size_t next = 0;
    for (const BuildingData* special : specials) {
        while (next < ordinary.size() && !OrdinaryBefore(*special, *ordinary[next])) {
            sorted.push_back(ordinary[next++]);
        }
        sorted.push_back(special);
    }
    sorted.insert(sorted.end(), ordinary.begin() + static_cast<std::ptrdiff_t>(next), ordinary.end());
    return sorted;
}
