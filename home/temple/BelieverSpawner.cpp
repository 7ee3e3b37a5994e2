/*
 * Puts believers on the ground in three ways: restored from saved keys, in waves when a countdown
 * ends, and in a steady rush during the bunny's call. Update lowers timeCounter and uses
 * recoverFlag to alternate between making a wave and refilling the counter, both only while the
 * manager's register leaves free places. Random picks come from NowBelievers, a weighted pool
 * rebuilt when the call switches or a believer kind is gained or lost. Building events adjust the
 * extra places and the shorter gap, which are also recounted from the placed buildings. SetUp has
 * to come first, because it stores the hub and manager the other methods use.
 */
#include "home/temple/BelieverSpawner.h"

#include "core/data/NewPlayerData.h"
#include "core/data/TableManager.h"
#include "core/shell/Game.h"
#include "core/shell/GameConst.h"
#include "core/shell/GameUtility.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "framework/objects/RandomPosInBox.h"
#include "home/temple/Believer.h"
#include "home/temple/BelieverManager.h"
#include "home/temple/HomeManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/store/SaveStore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

using namespace platform;

namespace {
StaticReset reset("BelieverSpawner", [] { BelieverSpawner::OnCountDownToZero.Clear(); });

// A kind's row, or null with a log line naming the key: a stale save or an edited table must not stop
// the whole home set-up.
const BelieverData* FindRow(const std::string& key) {
    for (const BelieverData& row : TableManager::Believers()) {
        if (row.Key() == key) {
            // A row without a template counts as missing, so callers have a single null case to
            // skip.
            if (!row.Template()) {
                Log::Warning("believer '" + key + "' has no template: skipped");
                return nullptr;
            }
            return &row;
        }
    }
    Log::Warning("believer '" + key + "' is not in the believer table: skipped");
    return nullptr;
}

const SpecialBuildingData* FindSpecial(int buildingID) {
    for (const SpecialBuildingData& row : TableManager::SpecialBuildings()) {
        if (row.ID() == buildingID) {
            return &row;
        }
    }
    // Null is the normal answer for a building without a special effect, so nothing is logged.
    return nullptr;
}

// The integer of a type-0 or type-1 row; nothing (and an error line) for any other text.
std::optional<int> IntegerValue(const SpecialBuildingData& row) {
    const std::string& text = row.Value();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12" gives 12, while "12a" stops at the a and is refused.
    // Empty text and a number too large for int are refused through the error code.
    if (error != std::errc() || end != text.data() + text.size()) {
        Log::Error("special building " + std::to_string(row.ID()) + ": value '" + text + "' is not an integer");
        return std::nullopt;
    }
    return value;
}

std::string File(const char* path) {
    return GameConst::SaveFile(path);
}

template <class T> T LoadValue(const char* key, const char* path) {
    try {
        return GameUtility::LoadData(key, T{}, path);
    } catch (const SaveFileError& e) {
        Log::Warning(e.what());
        // A damaged file reads as zero; for the countdown this means that a wave is due.
        return T{};
    }
}
} // namespace

void BelieverSpawner::SetUp(HomeManager& hub, ::BelieverManager& manager) {
    homeManager = &hub;
    believerManager = &manager;
    connections += Game::OnAppPause.Subscribe([this](bool pause) { OnAppPause(pause); });
    connections += Game::OnAppQuit.Subscribe([this] { SaveData(); });
    connections += NewPlayerData::OnBuildBuilding.Subscribe([this](int id) { OnBuildBuilding(id); });
    connections += NewPlayerData::OnDestoryBuilding.Subscribe([this](int id) { OnDestoryBuilding(id); });
    connections += NewPlayerData::OnClearAllBuilding.Subscribe([this] { OnClearAllBuilding(); });
    connections += ::BelieverManager::OnAutoSpawnSwitch.Subscribe([this](bool sw) { OnAutoSpawnChange(sw); });
    // The manager reads MaxBelieverCount and restores the saved believers right after this call,
    // so the building effects can't wait for Start.
    RecountBuildingEffects();
    ChangeSpawnerBelievers();
}

void BelieverSpawner::Start() {
    StartCountTime();
}

void BelieverSpawner::OnDestroy() {
    connections.Clear();
    SaveData();
}

// The code here changes the counter only through this setter, so listeners to OnCounterChange stay
// in step with it. The next two setters do the same for their values.
void BelieverSpawner::SetTimeCounter(float value) {
    timeCounter = value;
    OnCounterChange.Raise(value);
}

void BelieverSpawner::SetReduceTimeGap(float value) {
    reduceTimeGap = value;
    OnReduceTimeGapChange.Raise(value);
}

void BelieverSpawner::SetExtraBelieverCount(int value) {
    extraBelieverCount = value;
    OnExtraBelieverCountChange.Raise(value);
}

int BelieverSpawner::FreePlaces() const {
    // The result can be negative: a maximum of 10 with 12 believers gives -2, for instance after a
    // building with extra places is removed. Callers therefore compare with 0 and don't test for
    // equality.
    return MaxBelieverCount() - believerManager->BelieverCount();
}

bool BelieverSpawner::IsGodsCallRunning() const {
    // The seconds, not the manager's flag: believers made on the first frame follow a running call
    // before its switch has been raised again.
    return GodsCallTime::autoSuicideCountTime != 0;
}

void BelieverSpawner::Update() {
    // The wave countdown stands still while the rush is on.
    if (believerManager->IsAutoSpawn()) {
        return;
    }
    // Time runs only while a place is free, so a full ground freezes the countdown. With 5 seconds
    // left, a frame of 0.1 seconds at game speed 2 leaves 4.8.
    if (timeCounter > 0 && FreePlaces() > 0) {
        SetTimeCounter(timeCounter - static_cast<float>(Time::deltaTime) * NewPlayerData::GameTimeSpeed());
    } else if (timeCounter < 0) {
        SetTimeCounter(0);
    }
    // A counter that reached 0 or less in this very frame goes on to the wave at once.
    if (timeCounter > 0 || FreePlaces() <= 0) {
        return;
    }
    // A wave and the refill never share a frame. The wave fills the ground and sets the flag; the
    // counter then stays at 0 until a believer leaves, and the first frame with a free place
    // refills it. The gap is thus measured from that moment, not from the wave.
    if (recoverFlag) {
        SetTimeCounter(timeCounter + GenBelieverTimeGap());
        NewPlayerData::SetIsCanReduceSpawnTime(true);
        OnRecoverTime.Raise();
        recoverFlag = false;
    } else {
        OnCountDownToZero.Raise();
        GenBeliever(FreePlaces());
        recoverFlag = true;
    }
}

void BelieverSpawner::DecreaseSpawnerTime() {
    // With less than one step left the counter lands on 0, not below it.
    SetTimeCounter(timeCounter >= GameConst::DECREASE_SPAWNER_TIME ? timeCounter - GameConst::DECREASE_SPAWNER_TIME
                                                                   : 0);
}

void BelieverSpawner::StartCountTime() {
    LoadData();
    CatchUpTimeAway();
}

void BelieverSpawner::CatchUpTimeAway() {
    const std::string countFile = File(SavePath_CountTime);
    const DateTime now = Clock::UtcNow();
    // Without a count file, or with an unreadable file time, the absence is taken as 0 seconds.
    DateTime written = now;
    if (SaveStore::Exists(countFile)) {
        try {
            // The file's own time serves as the moment of leaving, so this must run before
            // SaveData writes the counter again.
            written = SaveStore::FileTime(countFile);
        } catch (const SaveFileError& e) {
            Log::Warning(e.what());
        }
    }
    // Whole seconds only: with 100 on the counter, an absence of 40.7 seconds counts as 40 and
    // leaves 60.
    const double away = std::trunc(now.SecondsSince(written));
    if (timeCounter <= away) {
        SetTimeCounter(0);
        // However long the absence, one wave is made. The flag is set even on a full ground, so
        // the next free place starts a new countdown and not a second wave.
        recoverFlag = true;
        if (FreePlaces() > 0) {
            GenBeliever(FreePlaces());
        }
    } else {
        SetTimeCounter(static_cast<float>(timeCounter - away));
    }
}

void BelieverSpawner::OnAppPause(bool isPause) {
    if (isPause) {
        SaveData();
    } else {
        // Resuming takes the same path as Start: the counter is read back from the file, and the
        // time in the background is taken off it.
        StartCountTime();
    }
}

void BelieverSpawner::SaveData() {
    try {
        // Writing the counter also renews the file time that CatchUpTimeAway measures from. The
        // three writes share one try, so a failure here leaves the later two files as they were.
        GameUtility::SaveData(GameConst::SaveKey_BelieverCountTime, timeCounter, SavePath_CountTime);
        GameUtility::SaveData(GameConst::SaveKey_BelieverMaxCount, extraBelieverCount, SavePath_MaxBelieverCount);
        GameUtility::SaveData(GameConst::SaveKey_BelieverTimeGap, reduceTimeGap, SavePath_TimeGap);
    } catch (const SaveFileError& e) {
        Log::Error(e.what());
    }
}

void BelieverSpawner::LoadData() {
    // The bonus and the reduction follow the placed buildings; their files are only written. Read back,
    // a crash between a drop and the next save would lose a bonus, and a later store-back would take
    // it below zero.
    RecountBuildingEffects();
    SetTimeCounter(LoadValue<float>(GameConst::SaveKey_BelieverCountTime, SavePath_CountTime));
}

void BelieverSpawner::RecountBuildingEffects() {
    int extra = 0;
    int reduce = 0;
    for (const SpecialBuildingData& row : TableManager::SpecialBuildings()) {
        // Rows that unlock a believer kind hold a key as their value; they are passed over before
        // IntegerValue would log them as errors.
        if (row.Type() != SpecialBuildingData::MoreBelievers && row.Type() != SpecialBuildingData::ShorterWaveGap) {
            continue;
        }
        const int placed = NewPlayerData::GetBuildingOnSceneCount(row.ID());
        if (placed <= 0) {
            continue;
        }
        // Two placed buildings of value 5 add 10, and an unreadable value adds nothing. The totals
        // start from zero on each call, so recounting twice gives the same result, unlike the
        // event handlers, which add and subtract.
        if (const std::optional<int> value = IntegerValue(row)) {
            (row.Type() == SpecialBuildingData::MoreBelievers ? extra : reduce) += placed * *value;
        }
    }
    SetReduceTimeGap(static_cast<float>(reduce));
    SetExtraBelieverCount(extra);
}

void BelieverSpawner::GenBeliever(int amount) {
    if (simpleAudioPlayer) {
        simpleAudioPlayer->PlayClips(0);
    }
    for (int i = 0; i < amount; ++i) {
        Believer* believer = GenOneRandBeliever();
        if (believer == nullptr) {
            // An empty pool would fail on every further turn, so the batch ends here.
            break;
        }
        // Registered before it is shown, so FreePlaces already counts it and the next Update
        // doesn't fill the same place again.
        believerManager->AddBeliever(believer->Key());
        waitForEnableBelievers.emplace_back(believer);
    }
    // An earlier routine may still be working through the queue. Both can share it, because each
    // removes the front entry before it waits, so no believer is shown twice.
    StartRoutine(EnableBelievers());
}

Routine BelieverSpawner::EnableBelievers() {
    while (!waitForEnableBelievers.empty()) {
        const Ref<Believer> next = waitForEnableBelievers.front();
        waitForEnableBelievers.erase(waitForEnableBelievers.begin());
        // The believer may have been destroyed while it waited its turn.
        if (next) {
            Show(*next);
        }
        co_await Seconds(enableBelieverTimeGap);
    }
}

void BelieverSpawner::Show(Believer& believer) const {
    // The god's call can begin between making and showing. A believer hears the switch only after
    // its Start has subscribed, so the flag is set again here.
    if (IsGodsCallRunning()) {
        believer.IsSuicide = true;
    }
    believer.gameObject().SetActive(true);
}

Believer* BelieverSpawner::GenOneRandBeliever() {
    if (NowBelievers.empty()) {
        Log::Warning("the believer pool is empty: no believer made");
        return nullptr;
    }
    // One random index into the pool: a kind that fills 6 of 10 entries has six chances in ten.
    const BelieverMoney& entry =
        NowBelievers[static_cast<std::size_t>(Random::Range(0, static_cast<int>(NowBelievers.size())))];
    Believer* believer = MakeBeliever(entry.Template, entry.Money);
    if (believer != nullptr && OnGenBeliever.HasSubscribers()) {
        OnGenBeliever.Raise(believer->Key());
    }
    return believer;
}

Believer* BelieverSpawner::MakeBeliever(const std::shared_ptr<Prefab>& prefab, int money) {
    GameObject* made = Instantiate(prefab, &*homeManager->charactersTrans);
    Believer* believer = made != nullptr ? made->GetComponent<Believer>() : nullptr;
    if (believer == nullptr) {
        if (made != nullptr) {
            // An object without the component is removed at once, so a faulty template leaves
            // nothing in the scene.
            Object::DestroyImmediate(made);
        }
        Log::Error("believer template '" + prefab->name + "' makes no believer");
        return nullptr;
    }
    made->transform().SetPosition(posGenerater->GetRandPosInBox());
    made->transform().SetRotation(Quaternion::identity());
    // Key() returns the object's name, so this line gives the believer its identity in the
    // register and the save. The prefab's name must equal the row's key in the table, or FindRow
    // won't find the believer when the save is restored.
    made->name = prefab->name;
    // The base amount goes in; SetMoney applies the level and bunny factors that hold at this
    // moment.
    believer->SetMoney(money);
    if (IsGodsCallRunning()) {
        believer->IsSuicide = true;
    }
    return believer;
}

void BelieverSpawner::GenBelievers(const std::vector<std::string>& believerKeys) {
    for (const std::string& key : believerKeys) {
        Log::Info(LogGenBelievers + key);
        const BelieverData* row = FindRow(key);
        if (row == nullptr) {
            continue;
        }
        // Restored believers bypass GenOneRandBeliever, so OnGenBeliever is not raised for them,
        // and they appear at once instead of passing through the queue.
        if (Believer* believer = MakeBeliever(row->Template(), row->Money())) {
            believerManager->AddBeliever(believer->Key());
            Show(*believer);
        }
    }
}

Routine BelieverSpawner::Rush() {
    // The loop has no end of its own; OnAutoSpawnChange stops the routine. It doesn't ask
    // FreePlaces, so the register can grow past the maximum during a rush.
    while (true) {
        for (int i = 0; i < RushBelieversPerSecond; ++i) {
            if (Believer* believer = GenOneRandBeliever()) {
                believerManager->AddBeliever(believer->Key());
                Show(*believer);
            }
        }
        // Reached even when the pool gave nothing, so the endless loop still yields each second.
        co_await Seconds(1);
    }
}

void BelieverSpawner::ChangeSpawnerBelievers() {
    std::vector<BelieverMoney> pool;
    const std::vector<std::string>& basics = NewPlayerData::BasicBelievers();
    const int n = static_cast<int>(basics.size());
    // The cut lowers only the basic kinds, which gives the others a larger share during the call.
    // With 3 basic kinds, a weight of 100 and a cut of 40, each adds 60 / 3 = 20 copies; without
    // the cut it adds 33. A cut above the weight gives a negative count, and the loop adds
    // nothing.
    const int cut = believerManager->IsAutoSpawn() ? whenAutoSpawnBasicSubWeight : 0;
    for (const std::string& key : basics) {
        if (const BelieverData* row = FindRow(key)) {
            // Integer division truncating toward zero: a weight below the number of kinds adds nothing.
            for (int i = 0, copies = (row->Weight() - cut) / n; i < copies; ++i) {
                pool.emplace_back(row->Template(), row->Money());
            }
        }
    }
    // These kinds enter with their full weight, neither divided nor cut.
    for (const std::string& key : NewPlayerData::OtherBelievers()) {
        if (const BelieverData* row = FindRow(key)) {
            for (int i = 0; i < row->Weight(); ++i) {
                pool.emplace_back(row->Template(), row->Money());
            }
        }
    }
    NowBelievers = std::move(pool);
}

void BelieverSpawner::OnAutoSpawnChange(bool sw) {
    // Needed for both directions: the basic weights depend on IsAutoSpawn(), which has just
    // changed.
    ChangeSpawnerBelievers();
    if (sw) {
        // Update does nothing during the call, so this 0 is what it finds when the call ends.
        SetTimeCounter(0);
        // A repeated true replaces the running rush and doesn't add a second one beside it.
        StopRoutine(rushRoutine);
        rushRoutine = StartRoutine(Rush());
    } else {
        StopRoutine(rushRoutine);
        rushRoutine = {};
    }
}

void BelieverSpawner::OnBuildBuilding(int buildingID) {
    const SpecialBuildingData* row = FindSpecial(buildingID);
    if (row == nullptr) {
        return;
    }
    if (row->Type() == SpecialBuildingData::NewBelieverKind) {
        std::vector<std::string>& others = NewPlayerData::OtherBelievers();
        // A second building of the same sort finds its kind already listed: the kind is unlocked
        // once, however many are placed.
        if (std::find(others.begin(), others.end(), row->Value()) == others.end()) {
            others.push_back(row->Value());
            OnAddNewOtherBeliever.Raise(row->Value());
            ChangeSpawnerBelievers();
        }
        return;
    }
    if (const std::optional<int> value = IntegerValue(*row)) {
        if (row->Type() == SpecialBuildingData::MoreBelievers) {
            SetExtraBelieverCount(extraBelieverCount + *value);
        } else if (row->Type() == SpecialBuildingData::ShorterWaveGap) {
            SetReduceTimeGap(reduceTimeGap + static_cast<float>(*value));
        }
    }
}

void BelieverSpawner::OnDestoryBuilding(int buildingID) {
    const SpecialBuildingData* row = FindSpecial(buildingID);
    if (row == nullptr) {
        return;
    }
    if (row->Type() == SpecialBuildingData::NewBelieverKind) {
        // The kind goes only with its last building: if one of two is removed, the count is 1 and
        // the kind stays. This relies on the count being lowered before the event is raised.
        if (NewPlayerData::GetBuildingOnSceneCount(buildingID) != 0) {
            return;
        }
        std::vector<std::string>& others = NewPlayerData::OtherBelievers();
        if (auto it = std::find(others.begin(), others.end(), row->Value()); it != others.end()) {
            others.erase(it);
            OnRemoveOtherBeliever.Raise(row->Value());
            ChangeSpawnerBelievers();
        }
        return;
    }
    // Takes off what one building of this row added, so the running totals agree with a fresh
    // recount.
    if (const std::optional<int> value = IntegerValue(*row)) {
        if (row->Type() == SpecialBuildingData::MoreBelievers) {
            SetExtraBelieverCount(extraBelieverCount - *value);
        } else if (row->Type() == SpecialBuildingData::ShorterWaveGap) {
            SetReduceTimeGap(reduceTimeGap - static_cast<float>(*value));
        }
    }
}

void BelieverSpawner::OnClearAllBuilding() {
    SetExtraBelieverCount(0);
    SetReduceTimeGap(0);
    std::vector<std::string>& others = NewPlayerData::OtherBelievers();
    // Walks a copy, so a listener that changes the list can't break the loop. The list itself is
    // emptied only after every kind has been announced.
    for (const std::string& key : std::vector<std::string>(others)) {
        Log::Info(LogRemoveOther + key);
        OnRemoveOtherBeliever.Raise(key);
    }
    others.clear();
    // Must follow the clear, or the pool would still contain the removed kinds.
    ChangeSpawnerBelievers();
}
