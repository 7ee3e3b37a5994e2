#pragma once
// NewPlayerData: the player's progress record. One instance lives for the whole run; everything goes
// through its static properties, operations and change events, so callers never hold the instance.
//
// Index
//   Record            the saved members, in save order (one value under "PlayerData")
//   creation          Awake loads the main save; app pause, focus loss and quit save it
//   save files        LoadData, LoadData_Backup, SaveData, SaveData_Backup, the periodic save routine
//   properties        money, level, chapter and section, clothes, lists and dictionaries
//   bookkeeping       money, level, character, buildings, new-building marks, clothes, believers, flags,
//                     advert counters, the new game
//   change events     raised synchronously; OnMakeMoney and OnSpendMoney before the change, all others after
//
// A damaged save (not JSON, or a member of the wrong type) is logged, renamed with ".damaged" and
// treated as missing, so the backup and the older save still get their turn. One odd value does not
// damage a save: it is brought into range with a warning and the rest of the record loads.

#include "core/data/EditableObjData.h"
#include "core/data/OrderedMap.h"
#include "core/data/PimoPosAndDir.h"
#include "platform/core/Event.h"
#include "platform/core/Statics.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/store/JsonFields.h"

#include <string>
#include <vector>

class NewPlayerData final : public platform::Component {
    // Raised and cleared by this class only; others listen through the views of the same names.
    static inline platform::Event<int> onMoneyChange;
    static inline platform::Event<int> onMakeMoney;
    static inline platform::Event<int> onSpendMoney;
    static inline platform::Event<int> onBuyBuilding;
    static inline platform::Event<int> onBuildBuilding;
    static inline platform::Event<int> onDestoryBuilding;
    static inline platform::Event<> onClearAllBuilding;
    static inline platform::Event<int> onNewBuildingIDsCountChange;
    static inline platform::Event<int> onLevelChange;
    static inline platform::Event<int> onClothChange;
    static inline platform::Event<> onAddNewBeliever;
    static inline platform::Event<int> onNewBelieverCountChange;
    static inline platform::Event<bool> onIsCanReduceSpawnTimeChange;
    static const platform::StaticReset eventsReset;

public:
    static constexpr const char* ClassName = "NewPlayerData";
    static constexpr const char* ObjectName = "New Player Data";
    // The one key of the main save and of its backup.
    static constexpr const char* SaveKey = "PlayerData";
    static constexpr const char* DamagedSuffix = ".damaged";
    // Seconds of game time between periodic saves, and between the routine's checks.
    static constexpr double SaveInterval = 15.0;
    static constexpr double SaveCheckInterval = 1.0;
    // The coin-bubble bonus per cloth gained.
    static constexpr int coinPerCloth = 5;
    // The starting scenery of a new game.
    static constexpr int GrassID = 301;
    static constexpr int TreeID = 302;
    static constexpr int StartMoney = 200;
    static constexpr int PlacementKeyFactor = 10000;

    // The saved members, written in this order under their names. Initialisers are the class's
    // defaults; the object template may replace any of them before the object wakes.
    struct Record {
        bool isFirstOpen = true;
        bool isCreatePlayer = false;
        std::string playerName = "not named";
        int sex = 0;
        int money = 0;
        int level = 0;
        int templeStage = 1;
        int nowTempleOffset = 0;
        bool IsFirstUsePimoSkill = true;
        // Placement of every building on the temple ground, by placement key (serial * 10000 + id).
        OrderedMap<int, EditableObjData> sceneObjectData;
        OrderedMap<int, int> ownedBuilding;
        OrderedMap<int, int> onSceneBuilding;
        // Every building id ever bought, in build-bar order.
        std::vector<int> sortedOwnedBuildingID;
        std::vector<int> newBuildingIDs;
        ::PimoPosAndDir PimoPosAndDir;
        std::vector<std::string> ownedPimoClothID;
        int nowPimoClothId = 0;
        OrderedMap<std::string, int> pimoClothWatchADTimes;
        std::vector<std::string> ownedCatClothID;
        // 5 before any load or creation, not 0.
        int nowCatClothId = 5;
        OrderedMap<std::string, int> clothWatchADTimes;
        EditableObjData CatEditableObjData;
        int coinBubbleMoney = 0;
        std::vector<std::string> otherBelievers;
        std::vector<std::string> openedBeliever;
        std::vector<std::string> newBeliever;
        bool isCanReduceSpawnTime = true;
        int watchVideoAdTimes = 0;
        int watchInterstitialAdTimes = 0;

        JSON_FIELDS(isFirstOpen, isCreatePlayer, playerName, sex, money, level, templeStage, nowTempleOffset,
                    IsFirstUsePimoSkill, sceneObjectData, ownedBuilding, onSceneBuilding, sortedOwnedBuildingID,
                    newBuildingIDs, PimoPosAndDir, ownedPimoClothID, nowPimoClothId, pimoClothWatchADTimes,
                    ownedCatClothID, nowCatClothId, clothWatchADTimes, CatEditableObjData, coinBubbleMoney,
                    otherBelievers, openedBeliever, newBeliever, isCanReduceSpawnTime, watchVideoAdTimes,
                    watchInterstitialAdTimes)
    };

    Record saved;
    // Not saved; set on the template.
    float gameTimeSpeed = 1.0f;
    float showDorrelAdRatio = -1.0f;
    std::vector<std::string> basicBelievers;
    // Game time of the last main save.
    double lastSaveDataTime = 0;

    // The chapter-section key of the story to replay ("8-5").
    static inline std::string ReviewStoryKey;

    // Change events.
    static inline const platform::EventView<int> OnMoneyChange{onMoneyChange};
    static inline const platform::EventView<int> OnMakeMoney{onMakeMoney};
    static inline const platform::EventView<int> OnSpendMoney{onSpendMoney};
    static inline const platform::EventView<int> OnBuyBuilding{onBuyBuilding};
    static inline const platform::EventView<int> OnBuildBuilding{onBuildBuilding};
    static inline const platform::EventView<int> OnDestoryBuilding{onDestoryBuilding};
    static inline const platform::EventView<> OnClearAllBuilding{onClearAllBuilding};
    static inline const platform::EventView<int> OnNewBuildingIDsCountChange{onNewBuildingIDsCountChange};
    static inline const platform::EventView<int> OnLevelChange{onLevelChange};
    static inline const platform::EventView<int> OnClothChange{onClothChange};
    static inline const platform::EventView<> OnAddNewBeliever{onAddNewBeliever};
    static inline const platform::EventView<int> OnNewBelieverCountChange{onNewBelieverCountChange};
    static inline const platform::EventView<bool> OnIsCanReduceSpawnTimeChange{onIsCanReduceSpawnTimeChange};

    // Creation: becomes the instance, loads the main save, survives scene loads, and hears its own
    // level changes (the level-up hint, then the shop's new marks).
    void Awake() override;
    void OnDestroy() override;
    // Money and awards of the last seconds must not be lost: the record is saved on these too.
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    static bool HasInstance();
    // Throws NullReferenceError when no record exists.
    static NewPlayerData& Instance();

    // Save files.
    static void LoadData();
    static void LoadData_Backup();
    static void SaveData();
    static void SaveData_Backup();
    // Forever: wait 1 s of game time, then save when 15 s have passed since the last main save.
    static platform::Routine SaveDataAndBackupEvery15Sec();
    // The main save and the backup with the save store's extension.
    static std::string MainSaveFile();
    static std::string BackupSaveFile();

    // Developer log lines.
    static void ShowChapterSectionText();
    static void ShowLastSaveDateTimeOffset();

    // Properties.
    static bool IsFirstOpen();
    static bool IsCreatePlayer();
    static int Money();
    static int Level();
    static int Sex();
    static const std::string& PlayerName();
    // (level - 1) / 5 + 1 and (level - 1) % 5 + 1, truncating: chapter 1 section 0 at level 0.
    static int Chapter();
    static int Section();
    // The chapter and section of the story due next.
    static int NextChapter();
    static int NextSection();
    static int TempleStage();
    static void SetTempleStage(int value);
    static int NowTempleOffset();
    static void SetNowTempleOffset(int value);
    static OrderedMap<std::string, int>& ClothWatchADTimes();
    static OrderedMap<std::string, int>& PimoClothWatchADTimes();
    static OrderedMap<int, EditableObjData>& SceneObjectData();
    static std::vector<int>& SortedOwnedBuildingID();
    static int NowCatCloth();
    static void SetNowCatCloth(int value);
    static int NowPimoCloth();
    static void SetNowPimoCloth(int value);
    static int CoinBubbleMoney();
    static std::vector<std::string>& BasicBelievers();
    static std::vector<std::string>& OtherBelievers();
    static std::vector<std::string>& OpenedBeliever();
    static bool IsCanReduceSpawnTime();
    static void SetIsCanReduceSpawnTime(bool value);
    static float GameTimeSpeed();
    static float ShowDorrelAdRatio();

    // Money. MakeMoney saturates at the int range; SpendMoney refuses (false, nothing raised) when the
    // money is short and throws ArgumentError for a negative cost.
    static void MakeMoney(int amount);
    static bool SpendMoney(int cost);
    // The developer panel's sliders: they change nothing.
    static void ChangeMoney(int value);
    static void ChangeLevel(int value);
    void OnMoneyValueChange();
    void OnLevelValueChange();

    // Level: analytics, one level up, OnLevelChange.
    static void NextLevel();

    // Character: name and sex, player created, saved.
    static void SetPlayerData(const std::string& name, int sex);

    // Buildings.
    static void BuyBuilding(int buildingID);
    static void BuildBuilding(int buildingID);
    static void DestoryBuilding(int buildingID);
    static void ClearAllBuilding();
    static int GetBuildingCount(int buildingID);
    static int GetBuildingOnSceneCount(int buildingID);
    static int GetAllOwnedBuildingCount();
    static int GetAllOnSceneBuildingCount();
    static int GetCanBuildCount(int buildingID);
    // ArgumentError for an index outside the list.
    static int GetSortedBuildingID(int index);
    // Ids with copies left to place ascending, then the ids with none left, ascending.
    static void SortOwnedBuilding();

    // New-building marks.
    void CheckBuildingShop(int level);
    static void RemoveNewBuildingIDsItem(int id);
    static int GetNewBuildingIDsCount();
    static bool IsNewBuildingIDsContains(int id);

    // Clothes.
    static void BuyCatCloth(const std::string& clothID);
    static void BuyPimoCloth(const std::string& clothID);
    static void BuyAllCatCloth();
    static bool HasCloth(const std::string& clothID);
    static bool HasPimoCloth(const std::string& clothID);

    // Believers.
    static void AddNewBeliever(const std::string& name);
    static void RemoveNewBeliever(const std::string& name);
    static bool IsContainsNewBeliever(const std::string& name);
    static int GetNewBelieverCount();
    void CheckNewBasicBeliever(int level);

    // Advert counters (every fifth view sends "Ad_Level").
    static void OnWatchVideoAD();
    static void OnWatchInterstitialAD();

    // New game: clothes "00", 200 coins, the starting scenery, bubbles and believers, "ghost" met.
    static void FirstInGame();

    // The older record (PlayerData, with its main file's bunny, cat and advert values) replaces what it
    // carries; values out of range are brought into range with a warning naming the older key, then the
    // record is mended as a loaded one is. The caller saves. In NewPlayerDataImport.cpp.
    void LoadDataFromPlayerData();

    // Brings a loaded record's out-of-range values into range, with a warning naming each member:
    // level into 0 to 40, negative money to 0, a worn cloth without a row to "00", building entries
    // with unusable ids left out. A facing other than 1 and -1 is kept as it is.
    static void Mend(Record& record);

private:
    static Record& Data();
    static bool LoadFile(const std::string& file, bool logMissing);
    static void WriteFile(const std::string& file);
    static void SetAside(const std::string& file, const std::string& reason);
    void SaveOnApplicationEvent(const char* what);
    static void PostLevelUpHint();
    static void CountAdvert(int& counter, const char* parameterName);

    platform::ScopedConnection levelUpHint;
    platform::ScopedConnection buildingShopMarks;
};
