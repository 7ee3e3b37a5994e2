// The one-time import of the older per-key save into the progress record.

#include "core/data/NewPlayerData.h"

#include "core/data/PlayerData.h"
#include "core/shell/GameConst.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <limits>

using namespace platform;

namespace {
constexpr int TopTempleStage = 8;

// The older game wrote whatever it held; a value no rule can use is brought into range, naming the
// older key, as the record's own load does with its members.
int InRange(const char* key, int value, int lowest, int highest) {
    const int kept = std::clamp(value, lowest, highest);
    if (kept != value) {
        Log::Warning(
            Format("[Player Data] {0} {1} is outside {2} to {3}: imported as {4}", key, value, lowest, highest, kept));
    }
    return kept;
}

int NotNegative(const char* key, int value) {
    return InRange(key, value, 0, std::numeric_limits<int>::max());
}

template <class K> OrderedMap<K, int> Counts(const char* key, const OrderedMap<K, int>& older) {
    OrderedMap<K, int> counts;
    for (const auto& [id, count] : older) {
        counts.insert_or_assign(id, NotNegative(key, count));
    }
    return counts;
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
    r.sceneObjectData = PlayerData::SceneObjectData();
    r.ownedBuilding = Counts("ownedBuilding", PlayerData::OwnedBuilding());
    r.onSceneBuilding = Counts("onSceneBuilding", PlayerData::OnSceneBuilding());
    r.sortedOwnedBuildingID = PlayerData::SortedOwnedBuildingID();
    r.newBuildingIDs = PlayerData::NewBuildingIDs();
    r.PimoPosAndDir = PlayerData::LoadPimoPosAndDir();
    r.ownedCatClothID = PlayerData::OwnedCatClothID();
    r.nowCatClothId = PlayerData::NowCatCloth();
    r.clothWatchADTimes = Counts(GameConst::SaveKey_ClothWatchAdTimes, PlayerData::LoadClothWatchAdTimes());
    r.CatEditableObjData = PlayerData::LoadCatPosAndScale();
    r.coinBubbleMoney = NotNegative(GameConst::SaveKey_CoinBubbleMoney, PlayerData::CoinBubbleMoney());
    r.otherBelievers = PlayerData::OtherBelievers();
    r.openedBeliever = PlayerData::OpenedBeliever();
    r.newBeliever = PlayerData::NewBeliever();
    SetIsCanReduceSpawnTime(PlayerData::IsCanReduceSpawnTime());
    r.watchVideoAdTimes = NotNegative("watchVideoAdTimes", PlayerData::WatchVideoAdTimes());
    r.watchInterstitialAdTimes = NotNegative("watchInterstitialAdTimes", PlayerData::WatchIntersistialAdTimes());
    // The rest as any loaded record: a worn cloth without a row, building ids and placement keys no rule
    // can use.
    Mend(r);
}
