// The one-time import of the older per-key save into the progress record.

#include "core/data/NewPlayerData.h"

#include "core/data/PlayerData.h"
#include "core/data/TableManager.h"
#include "core/shell/GameConst.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <limits>

using namespace platform;

namespace {
constexpr int LargestClothNumber = 99;
constexpr int TopTempleStage = 8;

// The older game wrote whatever it held; a value no rule can use is brought into range here, as the
// record's own load does, so the import never leaves a record that the next load would refuse.
int InRange(const char* key, int value, int lowest, int highest) {
    const int kept = std::clamp(value, lowest, highest);
    if (kept != value) {
        Log::Warning(
            Format("[Player Data] \"{0}\" 的值 {1} 超出範圍 {2} 到 {3}，改為 {4}", key, value, lowest, highest, kept));
    }
    return kept;
}

int NotNegative(const char* key, int value) {
    return InRange(key, value, 0, std::numeric_limits<int>::max());
}

bool IsBuildingId(int id) {
    return id >= 0 && id < TableManager::BuildingIdLimit;
}

void DropEntry(const char* key, int id) {
    Log::Warning(Format("[Player Data] \"{0}\" 的 {1} 不是建築編號，略過", key, id));
}

OrderedMap<int, int> BuildingCounts(const char* key, const OrderedMap<int, int>& older) {
    OrderedMap<int, int> counts;
    for (const auto& [id, count] : older) {
        if (!IsBuildingId(id)) {
            DropEntry(key, id);
            continue;
        }
        counts.insert_or_assign(id, NotNegative(key, count));
    }
    return counts;
}

std::vector<int> BuildingIds(const char* key, const std::vector<int>& older) {
    std::vector<int> ids;
    for (int id : older) {
        if (IsBuildingId(id)) {
            ids.push_back(id);
        } else {
            DropEntry(key, id);
        }
    }
    return ids;
}

OrderedMap<int, EditableObjData> Placements(const OrderedMap<int, EditableObjData>& older) {
    OrderedMap<int, EditableObjData> placements;
    for (const auto& [key, placement] : older) {
        if (key < 0) {
            DropEntry("sceneObjectData", key);
            continue;
        }
        placements.insert_or_assign(key, placement);
    }
    return placements;
}

OrderedMap<std::string, int> AdvertCounts(const char* key, const OrderedMap<std::string, int>& older) {
    OrderedMap<std::string, int> counts;
    for (const auto& [cloth, count] : older) {
        counts.insert_or_assign(cloth, NotNegative(key, count));
    }
    return counts;
}

PimoPosAndDir BunnyStand(PimoPosAndDir stand) {
    if (stand.dir != Dir::left && stand.dir != Dir::right) {
        Log::Warning(Format("[Player Data] \"{0}\" 的方向 {1} 不是 1 或 -1，改為 1", GameConst::SaveKey_PimoPosDir,
                            static_cast<int>(stand.dir)));
        stand.dir = Dir::left;
    }
    return stand;
}
} // namespace

void NewPlayerData::LoadDataFromPlayerData() {
    Record& r = saved;
    r.isFirstOpen = PlayerData::IsFirstOpen();
    r.isCreatePlayer = PlayerData::IsCreatePlayer();
    r.playerName = PlayerData::PlayerName();
    r.sex = InRange(GameConst::SaveKey_Sex, PlayerData::Sex(), 0, 1);
    r.money = NotNegative(GameConst::SaveKey_Money, PlayerData::Money());
    r.level = InRange(GameConst::SaveKey_Level, PlayerData::Level(), 0, GameConst::MAX_LEVEL);
    r.templeStage = InRange("templeStage", PlayerData::TempleStage(), 1, TopTempleStage);
    r.IsFirstUsePimoSkill = PlayerData::IsFirstUsePimoSkill();
    r.sceneObjectData = Placements(PlayerData::SceneObjectData());
    r.ownedBuilding = BuildingCounts("ownedBuilding", PlayerData::OwnedBuilding());
    r.onSceneBuilding = BuildingCounts("onSceneBuilding", PlayerData::OnSceneBuilding());
    r.sortedOwnedBuildingID = BuildingIds("sortedOwnedBuildingID", PlayerData::SortedOwnedBuildingID());
    r.newBuildingIDs = BuildingIds("newBuildingIDs", PlayerData::NewBuildingIDs());
    r.PimoPosAndDir = BunnyStand(PlayerData::LoadPimoPosAndDir());
    r.ownedCatClothID = PlayerData::OwnedCatClothID();
    r.nowCatClothId = InRange(GameConst::SaveKey_NowClothId, PlayerData::NowCatCloth(), 0, LargestClothNumber);
    r.clothWatchADTimes = AdvertCounts(GameConst::SaveKey_ClothWatchAdTimes, PlayerData::LoadClothWatchAdTimes());
    r.CatEditableObjData = PlayerData::LoadCatPosAndScale();
    r.coinBubbleMoney = NotNegative(GameConst::SaveKey_CoinBubbleMoney, PlayerData::CoinBubbleMoney());
    r.otherBelievers = PlayerData::OtherBelievers();
    r.openedBeliever = PlayerData::OpenedBeliever();
    r.newBeliever = PlayerData::NewBeliever();
    SetIsCanReduceSpawnTime(PlayerData::IsCanReduceSpawnTime());
    r.watchVideoAdTimes = NotNegative("watchVideoAdTimes", PlayerData::WatchVideoAdTimes());
    r.watchInterstitialAdTimes = NotNegative("watchInterstitialAdTimes", PlayerData::WatchIntersistialAdTimes());
}
