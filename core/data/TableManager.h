#pragma once
// TableManager: the game's static data tables, read once at start-up from two JSON text assets (the
// tables document and the bunny-talk document), with the believers' object templates and the quest
// pages prepared after loading. One instance lives for the whole run; everything is read through
// static accessors.
//
// Index: the documents and their tables, start-up, accessors, lookups, the shop order.

#include "core/data/OrderedMap.h"
#include "core/data/TableRows.h"
#include "platform/scene/Component.h"
#include "platform/scene/Resources.h"
#include "platform/store/JsonFields.h"

#include <memory>
#include <string>
#include <vector>

class TableManager final : public platform::Component {
public:
    static constexpr const char* ClassName = "TableManager";
    static constexpr const char* ObjectName = "Table Manager";
    static constexpr const char* BelieverTemplateFolder = "Prefab/Believer/";
    // The test page that no level selects.
    static constexpr const char* TestPageKey = "0-0";
    // Pages "1-1" to "8-5".
    static constexpr int PageCount = 40;
    // Building ids stay below this: placement keys are serial * 10000 + id.
    static constexpr int BuildingIdLimit = 10000;

    // Every table either document may fill, named like the documents' arrays.
    struct Tables {
        std::vector<BelieverData> believers;
        std::vector<BuildingData> buildings;
        std::vector<BuildingStringData> buildingStrings;
        std::vector<SpecialBuildingData> specialBuildings;
        std::vector<CatClothData> catClothes;
        std::vector<PimoClothData> pimoClothes;
        std::vector<BelieverIllusData> believerIllus;
        std::vector<QuestData> questList;
        std::vector<PimoTalkData> pimoTalks;
        std::vector<CharacterNameData> characterNames;
        std::vector<ChapterNameData> chapterNames;
        JSON_FIELDS(believers, buildings, buildingStrings, specialBuildings, catClothes, pimoClothes, believerIllus,
                    questList, pimoTalks, characterNames, chapterNames)
    };

    // Set on the template: the tables document ("tables") and the bunny-talk document ("pimoTalk").
    std::shared_ptr<platform::TextAsset> tableManagerJson;
    std::shared_ptr<platform::TextAsset> pimoTalkJson;
    // What the template holds before loading; the documents replace the tables they name.
    Tables tables;

    // Loads both documents (throws DataError naming the asset for a missing or malformed one).
    void Awake() override;
    void OnDestroy() override;

    static bool HasInstance();
    // Throws NullReferenceError when no tables are loaded.
    static TableManager& Instance();

    static const std::vector<BelieverData>& Believers();
    static const std::vector<BuildingData>& Buildings();
    static const std::vector<BuildingStringData>& BuildingStrings();
    static const std::vector<SpecialBuildingData>& SpecialBuildings();
    static const std::vector<CatClothData>& CatClothes();
    static const std::vector<PimoClothData>& PimoClothes();
    static const std::vector<BelieverIllusData>& BelieverIllus();
    // The quest pages: "0-0", then "1-1" to "8-5", each with its quests in table order (maybe none).
    static const OrderedMap<std::string, std::vector<QuestData>>& Quest();
    // How many quest pages the tables made.
    std::size_t QuestPageCount() const { return questDic.size(); }
    static const std::vector<PimoTalkData>& PimoTalk();
    static const std::vector<CharacterNameData>& AllCharacterNames();
    static const std::vector<ChapterNameData>& AllChapterNames();

    // The first believer row with that key (case-sensitive); KeyNotFoundError when there is none.
    static const BelieverData& GetBelieverData(const std::string& name);
    // The first shop-text row with that id; KeyNotFoundError when there is none.
    static const BuildingStringData& GetBuilgingStringsData(int id);
    // Every building row in the shop's order: by progress, then id; two special buildings by their
    // table position alone. The rows are the table's own.
    static std::vector<const BuildingData*> GetSortByProgressBuildingDatas();

    // The page key of chapter c and section s ("2-3").
    static std::string PageKey(int chapter, int section);

private:
    static Tables Parse(const std::shared_ptr<platform::TextAsset>& asset, const char* field, Tables into);
    static void CheckBuildingIds(const Tables& tables);
    // Every cloth id must read as its number: the record stores the worn cloth by it.
    static void CheckClothIds(const Tables& tables);
    void LoadBelieverTemplates();
    void BuildQuestPages();

    OrderedMap<std::string, std::vector<QuestData>> questDic;
};
