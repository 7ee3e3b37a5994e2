#include "core/data/NewPlayerData.h"

#include "core/data/HintQueue.h"
#include "core/data/NewPlayerDataDump.h"
#include "core/data/NewPlayerDataHooks.h"
#include "core/data/StringTable.h"
#include "core/data/TableManager.h"
#include "core/shell/Analytics.h"
#include "core/shell/Game.h"
#include "core/shell/GameConst.h"
#include "core/shell/IFirebase.h"
#include "framework/storymachine/StoryPlayerProfile.h"
#include "platform/core/Clock.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/store/SaveStore.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>

using namespace platform;

namespace {
Ref<NewPlayerData>& Current() {
    static Ref<NewPlayerData> instance;
    return instance;
}
StaticReset reset("NewPlayerData", [] {
    Current().Reset();
    NewPlayerData::ReviewStoryKey.clear();
});

constexpr int ShopHintKey = 1001;
constexpr int LevelUpHintKey = 1002;
constexpr int TargetButton = 0;
constexpr int ShopButton = 2;
constexpr int ChapterLength = 5;
constexpr int AdvertsPerAdLevel = 5;
constexpr int LargestClothNumber = 99;

int Saturated(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

template <class T> bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

template <class T> void RemoveFirst(std::vector<T>& list, const T& value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) {
        list.erase(it);
    }
}

bool IsBuildingId(int id) {
    return id >= 0 && id < TableManager::BuildingIdLimit;
}

// A loaded value outside what the rules can use is brought into range, saying which member it was.
void MendRange(const char* member, int& value, int low, int high) {
    const int mended = std::clamp(value, low, high);
    if (mended != value) {
        Log::Warning(
            Format("[New Player Data] {0} {1} is outside {2} to {3}: loaded as {4}", member, value, low, high, mended));
        value = mended;
    }
}

// The cloth numbers the tables hold rows for; without the tables, every two-digit id.
std::vector<int> ClothIdsOf(bool tablesLoaded, bool cat) {
    std::vector<int> ids;
    if (!tablesLoaded) {
        for (int id = 0; id <= LargestClothNumber; ++id) {
            ids.push_back(id);
        }
        return ids;
    }
    auto add = [&ids](const ClothData& row) {
        int id = 0;
        const std::string& text = row.ID();
        if (std::from_chars(text.data(), text.data() + text.size(), id).ec == std::errc()) {
            ids.push_back(id);
        }
    };
    if (cat) {
        std::for_each(TableManager::CatClothes().begin(), TableManager::CatClothes().end(), add);
    } else {
        std::for_each(TableManager::PimoClothes().begin(), TableManager::PimoClothes().end(), add);
    }
    return ids;
}

// A worn cloth without a row is worn as the default cloth "00".
void MendCloth(const char* member, int& worn, const std::vector<int>& rows) {
    if (!Contains(rows, worn)) {
        Log::Warning(Format("[New Player Data] {0} {1} has no cloth row: loaded as the default cloth 0", member, worn));
        worn = 0;
    }
}

// Whether an entry no rule can use goes (true, with a warning naming the member).
bool Dropped(const char* member, int key, bool usable) {
    if (!usable) {
        Log::Warning(Format("[New Player Data] {0} holds the unusable building id or key {1}: left out", member, key));
    }
    return !usable;
}

// Leaves out the entries whose key no rule can use.
template <class V, class Usable> void DropKeys(const char* member, OrderedMap<int, V>& map, Usable usable) {
    std::vector<int> unusable;
    for (const auto& entry : map) {
        if (Dropped(member, entry.first, usable(entry.first))) {
            unusable.push_back(entry.first);
        }
    }
    for (int key : unusable) {
        map.erase(key);
    }
}

// "[-][d.]hh:mm:ss", as a time span prints.
std::string SpanText(double seconds) {
    std::string sign = seconds < 0 ? "-" : "";
    auto total = static_cast<std::int64_t>(std::abs(seconds));
    std::int64_t days = total / 86400;
    std::string text = sign + (days > 0 ? Format("{0}.", days) : "");
    return text + Format("{0:D2}:{1:D2}:{2:D2}", total / 3600 % 24, total / 60 % 60, total % 60);
}

// The starting scenery: serial order, building, local position.
struct StartPlacement {
    int id;
    float x;
    float y;
};
constexpr StartPlacement StartScenery[] = {
    {NewPlayerData::GrassID, 0.7690262f, -1.14462f},   {NewPlayerData::GrassID, -2.291598f, -3.765954f},
    {NewPlayerData::GrassID, -0.82917f, -1.779655f},   {NewPlayerData::GrassID, -0.5418304f, -6.224013f},
    {NewPlayerData::GrassID, 0.7704465f, -4.2148f},    {NewPlayerData::GrassID, 2.465996f, -0.09839927f},
    {NewPlayerData::GrassID, -0.2713543f, 0.1374459f}, {NewPlayerData::GrassID, -1.892286f, -0.07121222f},
    {NewPlayerData::GrassID, 0.6366479f, -7.152543f},  {NewPlayerData::TreeID, 2.133487f, 0.881f},
    {NewPlayerData::TreeID, -1.862015f, 0.881f},       {NewPlayerData::TreeID, 0.7471752f, -3.318331f},
    {NewPlayerData::TreeID, 0.4065341f, -6.435956f},
};
} // namespace

const StaticReset NewPlayerData::eventsReset("NewPlayerData events", [] {
    onMoneyChange.Clear();
    onMakeMoney.Clear();
    onSpendMoney.Clear();
    onBuyBuilding.Clear();
    onBuildBuilding.Clear();
    onDestoryBuilding.Clear();
    onClearAllBuilding.Clear();
    onNewBuildingIDsCountChange.Clear();
    onLevelChange.Clear();
    onClothChange.Clear();
    onAddNewBeliever.Clear();
    onNewBelieverCountChange.Clear();
    onIsCanReduceSpawnTimeChange.Clear();
});

void NewPlayerData::Awake() {
    Current() = this;
    gameObject().name = ObjectName;
    LoadData();
    Object::DontDestroyOnLoad(&gameObject());
    NewPlayerDataDump::Add();
    levelUpHint = OnLevelChange.Subscribe([](int) { PostLevelUpHint(); });
    buildingShopMarks = OnLevelChange.Subscribe([this](int level) { CheckBuildingShop(level); });
    // The story lines and pictures read the name and the sex from here.
    Zentrok::StoryMachine::StoryPlayerProfile::Install([] { return HasInstance() ? PlayerName() : std::string(); },
                                                       [] { return HasInstance() ? Sex() : 0; });
}

void NewPlayerData::OnDestroy() {
    if (Current().Get() == this) {
        Current().Reset();
        NewPlayerDataDump::Remove();
    }
}

void NewPlayerData::OnApplicationFocus(bool focus) {
    if (!focus) {
        SaveOnApplicationEvent("focus lost");
    }
}

void NewPlayerData::OnApplicationPause(bool paused) {
    if (paused) {
        SaveOnApplicationEvent("pause");
    }
}

void NewPlayerData::OnApplicationQuit() {
    SaveOnApplicationEvent("quit");
}

void NewPlayerData::SaveOnApplicationEvent(const char* what) {
    // Only the live record writes: a stray second one must not save twice or over it.
    if (Current().Get() != this) {
        return;
    }
    Log::Info(std::string("[New Player Data] ") + what);
    SaveData();
}

bool NewPlayerData::HasInstance() {
    return static_cast<bool>(Current());
}

NewPlayerData& NewPlayerData::Instance() {
    if (NewPlayerData* instance = Current().Get()) {
        return *instance;
    }
    throw NullReferenceError("NewPlayerData: no progress record exists");
}

NewPlayerData::Record& NewPlayerData::Data() {
    return Instance().saved;
}

std::string NewPlayerData::MainSaveFile() {
    return GameConst::SaveFile(GameConst::NewPlayerDataSavePath);
}

std::string NewPlayerData::BackupSaveFile() {
    return GameConst::SaveFile(GameConst::NewPlayerDataBackupSavePath);
}

void NewPlayerData::LoadData() {
    const std::string file = MainSaveFile();
    // A folder in the record's place is not a missing record: LoadFile reports it.
    std::error_code ec;
    if (!SaveStore::Exists(file) && !std::filesystem::is_directory(SaveStore::FullPath(file), ec)) {
        Log::Info("存檔不存在");
        Log::Info(SaveStore::FullPath(file).string());
        return;
    }
    LoadFile(file, true);
}

void NewPlayerData::LoadData_Backup() {
    const std::string file = BackupSaveFile();
    if (SaveStore::Exists(file)) {
        LoadFile(file, false);
    }
}

bool NewPlayerData::LoadFile(const std::string& file, bool logMissingKey) {
    Record& record = Data();
    Record loaded = record;
    try {
        if (!SaveStore::KeyExists(SaveKey, file)) {
            if (logMissingKey) {
                Log::Info("Key 不在");
            }
            Log::Warning(std::string("[New Player Data] the key '") + SaveKey + "' is missing from " +
                         SaveStore::FullPath(file).string());
            return false;
        }
        // One huge number (money 2147483648) is brought into range like -5 is, not the whole record lost.
        ClampOutOfRange clamp;
        SaveStore::LoadInto(SaveKey, file, loaded);
        for (const std::string& note : clamp.Notes()) {
            Log::Warning("[New Player Data] " + note);
        }
    } catch (const SaveFileError& error) {
        // Only a damaged record is set aside; one the system cannot read (a folder, a permission) is still
        // the player's, and starting a new game over it would lose it.
        if (!error.Damaged()) {
            throw;
        }
        SetAside(file, error.what());
        return false;
    }
    Mend(loaded);
    record = std::move(loaded);
    return true;
}

void NewPlayerData::Mend(Record& record) {
    MendRange("level", record.level, 0, GameConst::MAX_LEVEL);
    MendRange("money", record.money, 0, std::numeric_limits<int>::max());
    // A facing other than 1 and -1 is kept: the bunny then reads it as neither side.
    MendCloth("nowCatClothId", record.nowCatClothId, ClothIdsOf(TableManager::HasInstance(), true));
    MendCloth("nowPimoClothId", record.nowPimoClothId, ClothIdsOf(TableManager::HasInstance(), false));
    DropKeys("sceneObjectData", record.sceneObjectData,
             [](int key) { return key >= 0 && IsBuildingId(key % PlacementKeyFactor); });
    DropKeys("ownedBuilding", record.ownedBuilding, IsBuildingId);
    DropKeys("onSceneBuilding", record.onSceneBuilding, IsBuildingId);
    for (auto [member, list] : {std::pair{"sortedOwnedBuildingID", &record.sortedOwnedBuildingID},
                                std::pair{"newBuildingIDs", &record.newBuildingIDs}}) {
        std::erase_if(*list, [name = member](int id) { return Dropped(name, id, IsBuildingId(id)); });
    }
}

void NewPlayerData::SetAside(const std::string& file, const std::string& reason) {
    Log::Error("[New Player Data] 存檔損毀，當作不存在: " + reason);
    try {
        if (SaveStore::MoveAside(file, DamagedSuffix)) {
            Log::Warning("[New Player Data] 損毀的存檔移到 " + SaveStore::FullPath(file).string() + DamagedSuffix);
        }
    } catch (const SaveFileError& error) {
        Log::Error(std::string("[New Player Data] 損毀的存檔無法移開: ") + error.what());
    }
}

void NewPlayerData::SaveData() {
    Log::Info("[New Player Data] 存檔");
    WriteFile(MainSaveFile());
    Instance().lastSaveDataTime = Time::time;
}

void NewPlayerData::SaveData_Backup() {
    Log::Info("[New Player Data] 備份存檔");
    WriteFile(BackupSaveFile());
}

void NewPlayerData::WriteFile(const std::string& file) {
    const Record& record = Data();
    try {
        SaveStore::Save(SaveKey, record, file);
        return;
    } catch (const SaveFileError& error) {
        // The store refuses to write over a file it cannot read; keep that file aside, then write.
        bool damaged = false;
        try {
            SaveStore::LoadDocument(file);
        } catch (const SaveFileError&) {
            damaged = SaveStore::Exists(file);
        }
        if (!damaged) {
            throw;
        }
        SetAside(file, error.what());
    }
    SaveStore::Save(SaveKey, record, file);
}

Routine NewPlayerData::SaveDataAndBackupEvery15Sec() {
    for (;;) {
        co_await Seconds(SaveCheckInterval);
        if (HasInstance() && Time::Elapsed(Time::time, Instance().lastSaveDataTime, SaveInterval)) {
            Log::Info("[New Player Data] Save Routine");
            SaveData();
        }
    }
}

void NewPlayerData::ShowChapterSectionText() {
    Log::Info(Format("Chapter : {0}", Chapter()));
    Log::Info(Format("Section : {0}", Section()));
    Log::Info(Format("Next Chapter : {0}", NextChapter()));
    Log::Info(Format("Next Section : {0}", NextSection()));
}

void NewPlayerData::ShowLastSaveDateTimeOffset() {
    const std::string file = MainSaveFile();
    const DateTime now = Clock::LocalNow();
    Log::Info("now time " + now.ToString());
    if (!SaveStore::Exists(file)) {
        Log::Info("存檔不存在");
        return;
    }
    const DateTime saved = SaveStore::FileTime(file).AddSeconds(Clock::LocalOffset());
    Log::Info("last save time " + saved.ToString());
    Log::Info("offset time " + SpanText(now.SecondsSince(saved)));
    Log::Info(Format("DateTime's day : {0}", now.Day()));
}

bool NewPlayerData::IsFirstOpen() {
    return Data().isFirstOpen;
}
bool NewPlayerData::IsCreatePlayer() {
    return Data().isCreatePlayer;
}
int NewPlayerData::Money() {
    return Data().money;
}
int NewPlayerData::Level() {
    return Data().level;
}
int NewPlayerData::Sex() {
    return Data().sex;
}
const std::string& NewPlayerData::PlayerName() {
    return Data().playerName;
}
int NewPlayerData::Chapter() {
    return (Level() - 1) / ChapterLength + 1;
}
int NewPlayerData::Section() {
    return (Level() - 1) % ChapterLength + 1;
}
int NewPlayerData::NextChapter() {
    return Level() / ChapterLength + 1;
}
int NewPlayerData::NextSection() {
    return Level() % ChapterLength + 1;
}
int NewPlayerData::TempleStage() {
    return Data().templeStage;
}
void NewPlayerData::SetTempleStage(int value) {
    Data().templeStage = value;
}
int NewPlayerData::NowTempleOffset() {
    return Data().nowTempleOffset;
}
void NewPlayerData::SetNowTempleOffset(int value) {
    Data().nowTempleOffset = value;
}
OrderedMap<std::string, int>& NewPlayerData::ClothWatchADTimes() {
    return Data().clothWatchADTimes;
}
OrderedMap<std::string, int>& NewPlayerData::PimoClothWatchADTimes() {
    return Data().pimoClothWatchADTimes;
}
OrderedMap<int, EditableObjData>& NewPlayerData::SceneObjectData() {
    return Data().sceneObjectData;
}
std::vector<int>& NewPlayerData::SortedOwnedBuildingID() {
    return Data().sortedOwnedBuildingID;
}
int NewPlayerData::NowCatCloth() {
    return Data().nowCatClothId;
}
int NewPlayerData::NowPimoCloth() {
    return Data().nowPimoClothId;
}
int NewPlayerData::CoinBubbleMoney() {
    return Data().coinBubbleMoney;
}
std::vector<std::string>& NewPlayerData::BasicBelievers() {
    return Instance().basicBelievers;
}
std::vector<std::string>& NewPlayerData::OtherBelievers() {
    return Data().otherBelievers;
}
std::vector<std::string>& NewPlayerData::OpenedBeliever() {
    return Data().openedBeliever;
}
bool NewPlayerData::IsCanReduceSpawnTime() {
    return Data().isCanReduceSpawnTime;
}
float NewPlayerData::GameTimeSpeed() {
    return Instance().gameTimeSpeed;
}
float NewPlayerData::ShowDorrelAdRatio() {
    return Instance().showDorrelAdRatio;
}

void NewPlayerData::MakeMoney(int amount) {
    onMakeMoney.Raise(amount);
    Record& record = Data();
    record.money = Saturated(static_cast<std::int64_t>(record.money) + amount);
    onMoneyChange.Raise(record.money);
}

bool NewPlayerData::SpendMoney(int cost) {
    if (cost < 0) {
        throw ArgumentError(Format("SpendMoney: the cost {0} is negative", cost));
    }
    if (Money() < cost) {
        return false;
    }
    onSpendMoney.Raise(-cost);
    Record& record = Data();
    record.money -= cost;
    onMoneyChange.Raise(record.money);
    return true;
}

void NewPlayerData::ChangeMoney(int) {}

void NewPlayerData::ChangeLevel(int) {}

void NewPlayerData::OnMoneyValueChange() {
    onMoneyChange.Raise(saved.money);
}

void NewPlayerData::OnLevelValueChange() {
    onLevelChange.Raise(saved.level);
}

void NewPlayerData::NextLevel() {
    const int finished = Level();
    // The chapter event looks at the level before the step: 5 to 6 finishes chapter 1.
    if (finished != 0 && finished % ChapterLength == 0) {
        Analytics::Sink().LogEvent(GameConst::EventName_Chapter + std::to_string(finished / ChapterLength));
    }
    Data().level = finished + 1;
    const int level = Data().level;
    onLevelChange.Raise(level);
    Analytics::Sink().LogEvent(GameConst::EventName_Level + std::to_string(level));
    if (level == GameConst::MAX_LEVEL) {
        Analytics::Sink().LogEvent(GameConst::EventName_AllClear);
    }
}

void NewPlayerData::PostLevelUpHint() {
    HintQueue::AddNewChatUIMessage({StringTable::GetString(LevelUpHintKey), TargetButton, true});
}

void NewPlayerData::SetPlayerData(const std::string& name, int sex) {
    Record& record = Data();
    record.playerName = name;
    record.sex = sex;
    record.isCreatePlayer = true;
    SaveData();
}

void NewPlayerData::BuyBuilding(int buildingID) {
    Record& record = Data();
    if (!record.ownedBuilding.contains(buildingID)) {
        record.ownedBuilding.insert_or_assign(buildingID, 0);
    }
    if (!record.onSceneBuilding.contains(buildingID)) {
        record.onSceneBuilding.insert_or_assign(buildingID, 0);
    }
    if (!Contains(record.sortedOwnedBuildingID, buildingID)) {
        record.sortedOwnedBuildingID.push_back(buildingID);
    }
    record.ownedBuilding.at(buildingID) += 1;
    onBuyBuilding.Raise(buildingID);
    SortOwnedBuilding();
    SaveData();
}

void NewPlayerData::BuildBuilding(int buildingID) {
    int* placed = Data().onSceneBuilding.find(buildingID);
    if (placed == nullptr) {
        Log::Warning(Format("建置未購買的物件 : {0}", buildingID));
        return;
    }
    *placed += 1;
    onBuildBuilding.Raise(buildingID);
}

void NewPlayerData::DestoryBuilding(int buildingID) {
    int* placed = Data().onSceneBuilding.find(buildingID);
    if (placed == nullptr) {
        Log::Warning("銷毀不再場上的物件?!?!?!?!");
        return;
    }
    *placed -= 1;
    onDestoryBuilding.Raise(buildingID);
}

void NewPlayerData::ClearAllBuilding() {
    Record& record = Data();
    record.sceneObjectData.clear();
    for (auto& [id, placed] : record.onSceneBuilding) {
        placed = 0;
    }
    onClearAllBuilding.Raise();
}

int NewPlayerData::GetBuildingCount(int buildingID) {
    const int* owned = Data().ownedBuilding.find(buildingID);
    return owned != nullptr ? *owned : 0;
}

int NewPlayerData::GetBuildingOnSceneCount(int buildingID) {
    const int* placed = Data().onSceneBuilding.find(buildingID);
    return placed != nullptr ? *placed : 0;
}

int NewPlayerData::GetAllOwnedBuildingCount() {
    return static_cast<int>(Data().ownedBuilding.size());
}

int NewPlayerData::GetAllOnSceneBuildingCount() {
    std::int64_t total = 0;
    for (const auto& [id, placed] : Data().onSceneBuilding) {
        total += placed;
    }
    return Saturated(total);
}

int NewPlayerData::GetCanBuildCount(int buildingID) {
    const int* owned = Data().ownedBuilding.find(buildingID);
    if (owned == nullptr) {
        return 0;
    }
    const int left = Saturated(static_cast<std::int64_t>(*owned) - GetBuildingOnSceneCount(buildingID));
    if (left < 0) {
        Log::Warning("建置數量大於 最大上限");
    }
    return left;
}

int NewPlayerData::GetSortedBuildingID(int index) {
    const std::vector<int>& ids = Data().sortedOwnedBuildingID;
    if (index < 0 || static_cast<std::size_t>(index) >= ids.size()) {
        throw ArgumentError(
            Format("GetSortedBuildingID: index {0} is outside the {1} bought buildings", index, ids.size()));
    }
    return ids[static_cast<std::size_t>(index)];
}

void NewPlayerData::SortOwnedBuilding() {
    std::vector<int>& ids = Data().sortedOwnedBuildingID;
    std::sort(ids.begin(), ids.end());
    std::vector<int> allPlaced;
    for (int id : ids) {
        if (GetCanBuildCount(id) == 0) {
            allPlaced.push_back(id);
        }
    }
    for (int id : allPlaced) {
        RemoveFirst(ids, id);
        ids.push_back(id);
    }
}

void NewPlayerData::CheckBuildingShop(int level) {
    bool marked = false;
    for (const BuildingData& row : TableManager::Buildings()) {
        std::vector<int>& marks = saved.newBuildingIDs;
        if (row.Progress() == level && !Contains(marks, row.ID())) {
            marks.push_back(row.ID());
            onNewBuildingIDsCountChange.Raise(static_cast<int>(marks.size()));
            marked = true;
        }
    }
    if (marked) {
        HintQueue::AddNewChatUIMessage({StringTable::GetString(ShopHintKey), ShopButton, false});
    }
}

void NewPlayerData::RemoveNewBuildingIDsItem(int id) {
    std::vector<int>& marks = Data().newBuildingIDs;
    RemoveFirst(marks, id);
    onNewBuildingIDsCountChange.Raise(static_cast<int>(marks.size()));
}

int NewPlayerData::GetNewBuildingIDsCount() {
    return static_cast<int>(Data().newBuildingIDs.size());
}

bool NewPlayerData::IsNewBuildingIDsContains(int id) {
    return Contains(Data().newBuildingIDs, id);
}

void NewPlayerData::BuyCatCloth(const std::string& clothID) {
    Record& record = Data();
    if (Contains(record.ownedCatClothID, clothID)) {
        return;
    }
    record.ownedCatClothID.push_back(clothID);
    record.coinBubbleMoney += coinPerCloth;
    SaveData();
}

void NewPlayerData::BuyPimoCloth(const std::string& clothID) {
    Record& record = Data();
    if (Contains(record.ownedPimoClothID, clothID)) {
        return;
    }
    record.ownedPimoClothID.push_back(clothID);
    record.coinBubbleMoney += coinPerCloth;
    SaveData();
}

void NewPlayerData::BuyAllCatCloth() {
    for (const CatClothData& row : TableManager::CatClothes()) {
        if (row.Type() != ClothData::Special) {
            BuyCatCloth(row.ID());
        }
    }
}

bool NewPlayerData::HasCloth(const std::string& clothID) {
    return Contains(Data().ownedCatClothID, clothID);
}

bool NewPlayerData::HasPimoCloth(const std::string& clothID) {
    return Contains(Data().ownedPimoClothID, clothID);
}

void NewPlayerData::SetNowCatCloth(int value) {
    Data().nowCatClothId = value;
    onClothChange.Raise(value);
}

void NewPlayerData::SetNowPimoCloth(int value) {
    Data().nowPimoClothId = value;
    onClothChange.Raise(value);
}

void NewPlayerData::AddNewBeliever(const std::string& name) {
    std::vector<std::string>& marks = Data().newBeliever;
    if (Contains(marks, name)) {
        return;
    }
    marks.push_back(name);
    onAddNewBeliever.Raise();
    onNewBelieverCountChange.Raise(GetNewBelieverCount());
}

void NewPlayerData::RemoveNewBeliever(const std::string& name) {
    RemoveFirst(Data().newBeliever, name);
    onNewBelieverCountChange.Raise(GetNewBelieverCount());
}

bool NewPlayerData::IsContainsNewBeliever(const std::string& name) {
    return Contains(Data().newBeliever, name);
}

int NewPlayerData::GetNewBelieverCount() {
    return static_cast<int>(Data().newBeliever.size());
}

void NewPlayerData::CheckNewBasicBeliever(int level) {
    std::vector<std::string> pool;
    for (const BelieverData& row : TableManager::Believers()) {
        if (row.Level() == level) {
            pool.push_back(row.Key());
        }
    }
    // A level without kinds of its own keeps the pool it has.
    if (!pool.empty()) {
        basicBelievers = std::move(pool);
    }
}

void NewPlayerData::SetIsCanReduceSpawnTime(bool value) {
    Record& record = Data();
    if (record.isCanReduceSpawnTime == value) {
        return;
    }
    record.isCanReduceSpawnTime = value;
    onIsCanReduceSpawnTimeChange.Raise(value);
}

void NewPlayerData::OnWatchVideoAD() {
    CountAdvert(Data().watchVideoAdTimes, GameConst::EventPrama_Video);
}

void NewPlayerData::OnWatchInterstitialAD() {
    CountAdvert(Data().watchInterstitialAdTimes, GameConst::EventPrama_Interstitial);
}

void NewPlayerData::CountAdvert(int& counter, const char* parameterName) {
    if (Game::IsEditor()) {
        return;
    }
    counter = Saturated(static_cast<std::int64_t>(counter) + 1);
    if (counter % AdvertsPerAdLevel == 0) {
        Analytics::Sink().LogEvent(GameConst::EventName_AdLevel, parameterName, counter / AdvertsPerAdLevel);
    }
}

void NewPlayerData::FirstInGame() {
    BuyCatCloth("00");
    SetNowCatCloth(0);
    BuyPimoCloth("00");
    SetNowPimoCloth(0);
    Data().level = 0;
    Data().money = StartMoney;
    int serial = 0;
    for (const StartPlacement& placement : StartScenery) {
        BuyBuilding(placement.id);
        BuildBuilding(placement.id);
        SceneObjectData().insert_or_assign(serial * PlacementKeyFactor + placement.id,
                                           EditableObjData({placement.x, placement.y, 0}, Vector3::one()));
        ++serial;
    }
    if (NewPlayerDataHooks::FirstInGameMaxBubble) {
        NewPlayerDataHooks::FirstInGameMaxBubble();
    }
    if (NewPlayerDataHooks::FirstInGameMaxBeliever) {
        NewPlayerDataHooks::FirstInGameMaxBeliever();
    }
    OpenedBeliever().push_back(NewPlayerDataHooks::FirstBelieverKey);
    AddNewBeliever(NewPlayerDataHooks::FirstBelieverKey);
}
