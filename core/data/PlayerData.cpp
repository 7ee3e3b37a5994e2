/*
 * Reads the older save key by key into one struct and serves it through static getters. Init
 * publishes the component as the current instance and loads the main file; a later LoadData or
 * LoadData_Backup refills the same struct. The getters go through Data, which needs a live
 * instance, while the three Load functions at the end read the main file directly and work without
 * one. A SaveFileError is logged and answered with defaults, not passed on.
 */
#include "core/data/PlayerData.h"

#include "core/shell/GameConst.h"
#include "core/shell/GameUtility.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/store/SaveStore.h"

using namespace platform;

namespace {
Ref<PlayerData> current;
StaticReset reset("PlayerData", [] { current.Reset(); });

// A file that does not parse is read as empty: the older save is never repaired or moved aside.
bool Readable(const std::string& savePath) {
    try {
        // The result is discarded: the call only finds out whether the file parses, so LoadFrom
        // can report a broken file once instead of once per key.
        SaveStore::LoadDocument(GameUtility::SaveFile(savePath));
        return true;
    } catch (const SaveFileError& error) {
        Log::Error(std::string("[Player Data] 舊存檔無法讀取，當作不存在: ") + error.what());
        return false;
    }
}

// T is deduced from the default, so a field's type in Values decides how its key is read. Only
// SaveFileError is turned into the default; other exceptions reach the caller.
template <class T> T Read(const std::string& key, const T& defaultValue, const std::string& savePath) {
    try {
        return GameUtility::LoadData<T>(key, defaultValue, savePath);
    } catch (const SaveFileError& error) {
        Log::Warning("[Player Data] \"" + key + "\" 無法讀取，使用預設值: " + error.what());
        return defaultValue;
    }
}
} // namespace

void PlayerData::Init() {
    current = this;
    gameObject().name = ObjectName;
    LoadData();
}

void PlayerData::OnDestroy() {
    // A later Init replaces the instance, so an earlier component destroyed afterwards must not
    // clear the newer one's registration.
    if (current.Get() == this) {
        current.Reset();
    }
}

void PlayerData::LoadData() {
    LoadFrom(GameConst::GameDataSavePath);
}

void PlayerData::LoadData_Backup() {
    LoadFrom(GameConst::GameDataBackupSavePath);
}

void PlayerData::LoadFrom(const std::string& savePath) {
    const Values defaults;
    if (!Readable(savePath)) {
        // Overwrites whatever an earlier load left, so an unreadable backup does not keep the main
        // file's values.
        values = defaults;
        return;
    }
    // Each field is assigned whether or not its key exists, so nothing survives from an earlier
    // load: with money 500 from the main file and no money key in the backup, LoadData_Backup
    // leaves 0. A new field in Values needs its own line here.
    Values& v = values;
    v.isFirstOpen = Read("isFirstOpen", defaults.isFirstOpen, savePath);
    v.isCreatePlayer = Read("isCreatePlayer", defaults.isCreatePlayer, savePath);
    v.name = Read(GameConst::SaveKey_Name, defaults.name, savePath);
    v.sex = Read(GameConst::SaveKey_Sex, defaults.sex, savePath);
    v.money = Read(GameConst::SaveKey_Money, defaults.money, savePath);
    // Numbers are kept as read, without range checks: a level of -3 stays -3 here and becomes 0 in
    // LoadDataFromPlayerData.
    v.level = Read(GameConst::SaveKey_Level, defaults.level, savePath);
    v.templeStage = Read("templeStage", defaults.templeStage, savePath);
    v.IsFirstUsePimoSkill = Read("IsFirstUsePimoSkill", defaults.IsFirstUsePimoSkill, savePath);
    v.sceneObjectData = Read("sceneObjectData", defaults.sceneObjectData, savePath);
    v.ownedBuilding = Read("ownedBuilding", defaults.ownedBuilding, savePath);
    v.onSceneBuilding = Read("onSceneBuilding", defaults.onSceneBuilding, savePath);
    v.sortedOwnedBuildingID = Read("sortedOwnedBuildingID", defaults.sortedOwnedBuildingID, savePath);
    v.newBuildingIDs = Read("newBuildingIDs", defaults.newBuildingIDs, savePath);
    v.ownedCatClothID = Read("ownedCatClothID", defaults.ownedCatClothID, savePath);
    v.nowCatClothId = Read(GameConst::SaveKey_NowClothId, defaults.nowCatClothId, savePath);
    v.coinBubbleMoney = Read(GameConst::SaveKey_CoinBubbleMoney, defaults.coinBubbleMoney, savePath);
    v.otherBelievers = Read("otherBelievers", defaults.otherBelievers, savePath);
    v.openedBeliever = Read("openedBeliever", defaults.openedBeliever, savePath);
    v.newBeliever = Read("newBeliever", defaults.newBeliever, savePath);
    // The key begins with a capital letter, unlike the field; respelling it to match would look up
    // a different key.
    v.isCanReduceSpawnTime = Read("IsCanReduceSpawnTime", defaults.isCanReduceSpawnTime, savePath);
    v.watchVideoAdTimes = Read("watchVideoAdTimes", defaults.watchVideoAdTimes, savePath);
    v.watchInterstitialAdTimes = Read("watchInterstitialAdTimes", defaults.watchInterstitialAdTimes, savePath);
}

PlayerData* PlayerData::instance() {
    return current.Get();
}

bool PlayerData::HasBackup() {
    try {
        return SaveStore::KeyExists(BackupMarkerKey, GameUtility::SaveFile(GameConst::GameDataBackupSavePath));
    } catch (const SaveFileError& error) {
        Log::Error(std::string("[Player Data] 舊存檔無法讀取，當作不存在: ") + error.what());
        return false;
    }
}

// The reference points into the instance, so what the getters return by reference is valid only
// while the component lives, and changes with the next load.
const PlayerData::Values& PlayerData::Data() {
    if (PlayerData* record = current.Get()) {
        return record->values;
    }
    throw NullReferenceError("PlayerData: no older record exists");
}

bool PlayerData::IsFirstOpen() {
    return Data().isFirstOpen;
}
bool PlayerData::IsCreatePlayer() {
    return Data().isCreatePlayer;
}
const std::string& PlayerData::PlayerName() {
    return Data().name;
}
int PlayerData::Sex() {
    return Data().sex;
}
int PlayerData::Money() {
    return Data().money;
}
int PlayerData::Level() {
    return Data().level;
}
int PlayerData::TempleStage() {
    return Data().templeStage;
}
bool PlayerData::IsFirstUsePimoSkill() {
    return Data().IsFirstUsePimoSkill;
}
const OrderedMap<int, EditableObjData>& PlayerData::SceneObjectData() {
    return Data().sceneObjectData;
}
const OrderedMap<int, int>& PlayerData::OwnedBuilding() {
    return Data().ownedBuilding;
}
const OrderedMap<int, int>& PlayerData::OnSceneBuilding() {
    return Data().onSceneBuilding;
}
const std::vector<int>& PlayerData::SortedOwnedBuildingID() {
    return Data().sortedOwnedBuildingID;
}
const std::vector<int>& PlayerData::NewBuildingIDs() {
    return Data().newBuildingIDs;
}
const std::vector<std::string>& PlayerData::OwnedCatClothID() {
    return Data().ownedCatClothID;
}
int PlayerData::NowCatCloth() {
    return Data().nowCatClothId;
}
int PlayerData::CoinBubbleMoney() {
    return Data().coinBubbleMoney;
}
const std::vector<std::string>& PlayerData::OtherBelievers() {
    return Data().otherBelievers;
}
const std::vector<std::string>& PlayerData::OpenedBeliever() {
    return Data().openedBeliever;
}
const std::vector<std::string>& PlayerData::NewBeliever() {
    return Data().newBeliever;
}
bool PlayerData::IsCanReduceSpawnTime() {
    return Data().isCanReduceSpawnTime;
}
int PlayerData::WatchVideoAdTimes() {
    return Data().watchVideoAdTimes;
}
int PlayerData::WatchIntersistialAdTimes() {
    return Data().watchInterstitialAdTimes;
}

PimoPosAndDir PlayerData::LoadPimoPosAndDir() {
    // This and the two functions below name the main file themselves, so LoadData_Backup does not
    // affect them, and each call reads again instead of using the struct.
    return Read(GameConst::SaveKey_PimoPosDir, PimoPosAndDir(), GameConst::GameDataSavePath);
}

OrderedMap<std::string, int> PlayerData::LoadClothWatchAdTimes() {
    return Read(GameConst::SaveKey_ClothWatchAdTimes, OrderedMap<std::string, int>(), GameConst::GameDataSavePath);
}

EditableObjData PlayerData::LoadCatPosAndScale() {
    return Read(GameConst::SaveKey_CatPosScale, EditableObjData(), GameConst::GameDataSavePath);
}
