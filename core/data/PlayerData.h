#pragma once
// PlayerData: the older progress record, one value per key in "Brakmoor/PlayerData" with a per-key backup
// in "Brakmoor/PlayerData_Backup". Only the loading scene makes one, and only to import it into the
// progress record; the older files are read, never written, moved or deleted.
//
// A missing file or key gives the key's default. A file that does not parse gives every default (an
// error is logged once); a value of the wrong type gives that key's default with a warning naming it.

#include "core/data/EditableObjData.h"
#include "core/data/OrderedMap.h"
#include "core/data/PimoPosAndDir.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

class PlayerData final : public platform::Component {
public:
    static constexpr const char* ClassName = "PlayerData";
    static constexpr const char* ObjectName = "Player Data";
    // The backup counts as present only when it holds this key.
    static constexpr const char* BackupMarkerKey = "isFirstOpen";

    // The values read, with the defaults used for a missing key (note the empty name and cloth 0).
    struct Values {
        bool isFirstOpen = true;
        bool isCreatePlayer = false;
        std::string name;
        int sex = 0;
        int money = 0;
        int level = 0;
        int templeStage = 1;
        bool IsFirstUsePimoSkill = true;
        OrderedMap<int, EditableObjData> sceneObjectData;
        OrderedMap<int, int> ownedBuilding;
        OrderedMap<int, int> onSceneBuilding;
        std::vector<int> sortedOwnedBuildingID;
        std::vector<int> newBuildingIDs;
        std::vector<std::string> ownedCatClothID;
        int nowCatClothId = 0;
        int coinBubbleMoney = 0;
        std::vector<std::string> otherBelievers;
        std::vector<std::string> openedBeliever;
        std::vector<std::string> newBeliever;
        bool isCanReduceSpawnTime = true;
        int watchVideoAdTimes = 0;
        int watchInterstitialAdTimes = 0;
    };

    Values values;

    // Becomes the instance, names the object "Player Data", then loads the older main file.
    void Init();
    // Every key from the older main file, or from its backup; keys missing there take their defaults.
    void LoadData();
    void LoadData_Backup();
    void OnDestroy() override;

    static PlayerData* instance();
    // Whether the older backup exists and holds "isFirstOpen" (a backup that does not parse does not).
    static bool HasBackup();

    // Read through the instance (NullReferenceError without one).
    static bool IsFirstOpen();
    static bool IsCreatePlayer();
    static const std::string& PlayerName();
    static int Sex();
    static int Money();
    static int Level();
    static int TempleStage();
    static bool IsFirstUsePimoSkill();
    static const OrderedMap<int, EditableObjData>& SceneObjectData();
    static const OrderedMap<int, int>& OwnedBuilding();
    static const OrderedMap<int, int>& OnSceneBuilding();
    static const std::vector<int>& SortedOwnedBuildingID();
    static const std::vector<int>& NewBuildingIDs();
    static const std::vector<std::string>& OwnedCatClothID();
    static int NowCatCloth();
    static int CoinBubbleMoney();
    static const std::vector<std::string>& OtherBelievers();
    static const std::vector<std::string>& OpenedBeliever();
    static const std::vector<std::string>& NewBeliever();
    static bool IsCanReduceSpawnTime();
    static int WatchVideoAdTimes();
    static int WatchIntersistialAdTimes();

    // Values other parts of the older game wrote into the older main file only. Missing, each is a fresh
    // value: the bunny and the cat then count as never placed.
    static PimoPosAndDir LoadPimoPosAndDir();
    static OrderedMap<std::string, int> LoadClothWatchAdTimes();
    static EditableObjData LoadCatPosAndScale();

private:
    static const Values& Data();
    void LoadFrom(const std::string& savePath);
};
