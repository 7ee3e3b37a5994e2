/*
 * Builds the live quest page and keeps its counters and save file in step with its listeners.
 * SetQuest clears the old page and sends each row through ProcessQuest, which makes a listener,
 * registers it, subscribes to its claim, restores its progress and then lets it recount.
 * Afterwards completions come back through OnQuestDone and claims through OnAwardClaimed, and both
 * write the page. The page key must be set before any load or save, because the file path is made
 * from it.
 */
#include "home/tasks/TaskManager.h"

#include "core/data/NewPlayerData.h"
#include "core/data/QuestTypes.h"
#include "core/shell/Game.h"
#include "core/shell/GameConst.h"
#include "home/tasks/BelieverDieListener.h"
#include "home/tasks/CoinBubbleCollectListener.h"
#include "home/tasks/DressupListener.h"
#include "home/tasks/OnSceneBuildingListener.h"
#include "home/tasks/OnSceneTotalBuildingCountListener.h"
#include "home/tasks/Photograph_OnSceneBelieverListener.h"
#include "home/tasks/Photograph_OnSceneBuildingListener.h"
#include "home/tasks/SpecialQuestListener.h"
#include "home/tasks/SpendMoneyListener.h"
#include "home/tasks/TaskListener.h"
#include "home/tasks/TaskManagerDump.h"
#include "home/temple/HomeManager.h"
#include "home/ui/HomeUIManager.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/store/JsonFields.h"
#include "platform/store/SaveStore.h"

using namespace platform;

namespace {

std::unique_ptr<TaskManager>& Owned() {
    static std::unique_ptr<TaskManager> instance;
    return instance;
}
// Dropping the instance lets the next Instance call build an empty manager.
StaticReset reset("TaskManager", [] {
    Owned().reset();
    TaskManagerDump::Remove();
});

constexpr const char* DamagedSuffix = ".damaged";

// One listener's entry in a page file.
struct TaskProgress {
    int value = 0;
    bool isDone = false;
    int State = 0;
    // The field names are the names in the save file, so renaming one cuts off existing entries.
    // State stays a plain int so that its range can be checked before it becomes a TaskState.
    JSON_FIELDS(value, isDone, State)
};

// A listener made by a constructor that takes (target, value).
template <class Kind> std::shared_ptr<TaskListener> MakeWithTarget(const QuestData& quest) {
    return std::make_shared<Kind>(quest.Target(), quest.Value());
}

} // namespace

TaskManager::TaskManager() {
    appEvents += Game::OnAppFocus.Subscribe([this](bool focus) { OnAppFocus(focus); });
    appEvents += Game::OnAppPause.Subscribe([this](bool paused) { OnAppPause(paused); });
    appEvents += Game::OnAppQuit.Subscribe([this] { OnAppQuit(); });
    TaskManagerDump::Add();
}

TaskManager::~TaskManager() {
    // Listeners drop their game events with their connection bags.
    nowTaskListener.Clear();
}

TaskManager& TaskManager::Instance() {
    if (!Owned()) {
        // The constructor is private, so std::make_unique could not call it.
        Owned().reset(new TaskManager());
    }
    return *Owned();
}

bool TaskManager::HasInstance() {
    return static_cast<bool>(Owned());
}

void TaskManager::SetQuest(const std::string& key, std::vector<QuestData> group) {
    nowQuestGroupKey = key;
    questGroup = std::move(group);
    // Starts at the full row count, and each row loaded as Received takes one off: five rows with
    // two received leave 3.
    unCompletedTask = static_cast<int>(questGroup.size());
    // The developer tools can change the level while a page is live: nothing of the old page may go on
    // counting, and the counters start again from what the new page's file says.
    for (const auto& [listenerKey, listener] : nowTaskListener) {
        // GetTaskListener hands out shared pointers, so a listener can outlive its removal from
        // the dictionary and has to be silenced explicitly.
        listener->RemoveListenEvent();
    }
    listenerEvents.Clear();
    nowTaskListener.Clear();
    ShowChangeToDoneQuests.clear();
    UnGetAwardTask = 0;

    building = true;
    doneWhileBuilding = false;
    for (std::size_t row = 0; row < questGroup.size(); ++row) {
        ProcessQuest(questGroup[row], static_cast<int>(row));
    }
    building = false;
    // Recounting can complete several quests during the loop; this single write covers them all.
    if (doneWhileBuilding) {
        SaveAllListener();
    }
}

void TaskManager::ProcessQuest(const QuestData& quest, int row) {
    std::shared_ptr<TaskListener> listener = AddListener(quest);
    if (!listener) {
        Log::Warning(NullListenerWarning);
        return;
    }
    const std::string dictionaryKey = quest.Type() + quest.Target();
    if (nowTaskListener.ContainsKey(dictionaryKey)) {
        Log::Warning("quest page " + nowQuestGroupKey + " repeats the quest " + dictionaryKey + ": the row is skipped");
        // Its constructor has already subscribed to game events.
        listener->RemoveListenEvent();
        return;
    }
    // Two rows of one kind without a target ("bubble" twice) would share an entry and read each other's
    // progress back; the later one takes its row after the key.
    for (const auto& [otherKey, other] : nowTaskListener) {
        if (other->key == listener->key) {
            // A later row with index 3 and key "bubble" is saved as "bubble#3". The suffix depends
            // on the row's position, so reordering the table changes where its progress is looked
            // up. This has to happen before the progress is loaded.
            listener->key += "#" + std::to_string(row);
            break;
        }
    }
    nowTaskListener.Add(dictionaryKey, listener);

    listenerEvents += listener->SubscribeGetAward([this] { --unCompletedTask; });
    listenerEvents += listener->SubscribeGetAward([this] {
        // GetAward has already lowered the count, so zero means this was the last award owed.
        // Without a current home hub there is no button to update.
        if (UnGetAwardTask == 0 && HomeManager) {
            if (Ref<::HomeUIManager> hud = HomeManager->homeUIManager) {
                hud->SetMainBtnNewMark(HomeUIManager::TargetBtn, false);
            }
        }
    });
    // The quest is captured by value, so the handler does not depend on the row staying in
    // questGroup.
    listenerEvents += listener->SubscribeGetAward([this, quest] { OnAwardClaimed(quest); });

    if (LoadListenerProgress(*listener)) {
        // Both states still owe an award. DoneQuest added them in the session that finished them
        // and does not count them again, so the load must.
        if (listener->State == TaskState::ChangeToCompleted || listener->State == TaskState::Completed) {
            ++UnGetAwardTask;
        } else if (listener->State == TaskState::Received) {
            --unCompletedTask;
        }
    }

    if (!listener->isDone) {
        // Subscribed before CheckProgress, which may complete the quest on the spot; otherwise its
        // animation would not be queued.
        listenerEvents += listener->SubscribeDoneQuest([this, quest] { ShowChangeToDoneQuests.push_back(quest); });
        listener->CheckProgress();
    } else {
        // The constructor subscribed before the saved state was known; without this a finished
        // quest would go on changing its value.
        listener->RemoveListenEvent();
        // This state in the file means the animation was still owed when the page was saved, so it
        // is queued again.
        if (listener->State == TaskState::ChangeToCompleted) {
            ShowChangeToDoneQuests.push_back(quest);
        }
    }
}

std::shared_ptr<TaskListener> TaskManager::AddListener(const QuestData& quest) {
    const std::string& type = quest.Type();
    if (QuestTypes::ReadsNumericTarget(type)) {
        int number = 0;
        // The listener constructors ignore the result of ParseTarget, so a bad number has to be
        // stopped here, before a listener with a meaningless id exists.
        if (!QuestTypes::ParseTarget(quest.Target(), number)) {
            Log::Warning("quest page " + quest.Key() + ": a " + type + " quest needs a whole number as target, not \"" +
                         quest.Target() + "\"");
            return nullptr;
        }
    }
    if (type == QuestTypes::Bubble) {
        return std::make_shared<CoinBubbleCollectListener>(quest.Value());
    }
    if (type == QuestTypes::Money) {
        return std::make_shared<SpendMoneyListener>(quest.Value());
    }
    if (type == QuestTypes::Check) {
        return std::make_shared<OnSceneTotalBuildingCountListener>(quest.Value());
    }
    if (type == QuestTypes::Construction) {
        return MakeWithTarget<OnSceneBuildingListener>(quest);
    }
    if (type == QuestTypes::Believer) {
        return MakeWithTarget<BelieverDieListener>(quest);
    }
    if (type == QuestTypes::Dressup) {
        return MakeWithTarget<DressupListener>(quest);
    }
    if (type == QuestTypes::PhotoBeliever) {
        return MakeWithTarget<Photograph_OnSceneBelieverListener>(quest);
    }
    if (type == QuestTypes::PhotoBuilding) {
        return MakeWithTarget<Photograph_OnSceneBuildingListener>(quest);
    }
    if (type == QuestTypes::Special) {
        return MakeWithTarget<SpecialQuestListener>(quest);
    }
    // A null result makes ProcessQuest skip the row, and the rest of the page is still built.
    Log::Warning(NoListenerKindWarning + type);
    return nullptr;
}

// Reads into a local entry and copies it only after every check, so a false result leaves the
// listener at its fresh state.
bool TaskManager::LoadListenerProgress(TaskListener& listener) {
    const std::string file = SaveFilePath();
    if (!SaveStore::Exists(file)) {
        Log::Warning("SaveFilePath : " + file + "不存在");
        return false;
    }
    TaskProgress progress;
    try {
        if (!SaveStore::LoadInto(listener.key, file, progress)) {
            Log::Warning("key : " + listener.key + " 不存在");
            return false;
        }
    } catch (const SaveFileError& error) {
        // An error other than damage leaves the file where it is; only this listener goes without
        // its saved progress.
        if (!error.Damaged()) {
            Log::Warning(std::string("quest page ") + nowQuestGroupKey + ": " + error.what());
            return false;
        }
        Log::Warning(std::string("quest page ") + nowQuestGroupKey + " is damaged and is set aside: " + error.what());
        // Once the file is moved, the remaining rows find none and start fresh too.
        SaveStore::MoveAside(file, DamagedSuffix);
        return false;
    }
    // isDone is true exactly in states 1 to 3; an entry that says otherwise is not to be trusted.
    const bool stateKnown = progress.State >= 0 && progress.State <= static_cast<int>(TaskState::Received);
    // State 0 with isDone false passes, as does 2 with true; 2 with false, or a State of 4, is
    // rejected.
    if (!stateKnown || (progress.State >= 1) != progress.isDone) {
        Log::Warning("quest page " + nowQuestGroupKey + ", key " + listener.key + ": State " +
                     std::to_string(progress.State) + " and isDone " + (progress.isDone ? "true" : "false") +
                     " disagree; the quest starts over");
        return false;
    }
    // The fields are set directly, not through SetValue or CountTo, so restoring raises no event
    // and completes nothing.
    listener.value = progress.value;
    listener.isDone = progress.isDone;
    listener.State = static_cast<TaskState>(progress.State);
    return true;
}

void TaskManager::SaveAllListener() {
    // Application events can arrive before the first SetQuest, when there is no page to name a
    // file after.
    if (nowQuestGroupKey.empty()) {
        return;
    }
    const std::string file = SaveFilePath();
    try {
        // Starting from the stored document keeps entries that have no live listener, such as
        // those of removed ones.
        OrderedJson document = SaveStore::LoadDocument(file).value_or(OrderedJson::object());
        for (const auto& [listenerKey, listener] : nowTaskListener) {
            const TaskProgress progress{listener->value, listener->isDone, static_cast<int>(listener->State)};
            document[listener->key] = WriteJson(progress);
        }
        SaveStore::SaveDocument(file, document);
    } catch (const SaveFileError& error) {
        // A damaged page file is set aside and written anew from what is in memory.
        if (!error.Damaged()) {
            Log::Error(std::string("quest page ") + nowQuestGroupKey + " not saved: " + error.what());
            return;
        }
        // With the damaged file out of the way, the repeated call starts from an empty document.
        SaveStore::MoveAside(file, DamagedSuffix);
        SaveAllListener();
    }
}

std::string TaskManager::SaveFilePath() const {
    return GameConst::SaveFile(GameConst::TaskListenerSavePath + nowQuestGroupKey);
}

std::shared_ptr<TaskListener> TaskManager::GetTaskListener(const std::string& key) const {
    std::shared_ptr<TaskListener> listener;
    if (!nowTaskListener.TryGetValue(key, listener)) {
        Log::Warning(NoListenerWarning + key);
        return nullptr;
    }
    return listener;
}

void TaskManager::RemoveTaskListener(const std::string& key) {
    std::shared_ptr<TaskListener> listener;
    if (!nowTaskListener.TryGetValue(key, listener)) {
        Log::Warning(NoSuchListenerWarning + key);
        return;
    }
    // Silenced first because another holder may keep the listener alive. Its entry in the page
    // file stays, as later saves only overwrite the entries of live listeners.
    listener->RemoveListenEvent();
    nowTaskListener.Remove(key);
    Log::Info(RemoveListenerLog + key);
}

void TaskManager::OnAwardClaimed(const QuestData& quest) {
    if (!NewPlayerData::HasInstance()) {
        SaveAllListener();
        return;
    }
    // GetAward set the state to Received before raising the event, so the page write records the
    // claim. The money is credited first so that the record written last contains it.
    NewPlayerData::MakeMoney(quest.Award());
    SaveAllListener();
    NewPlayerData::SaveData();
}

void TaskManager::OnQuestDone() {
    if (building) {
        doneWhileBuilding = true;
        return;
    }
    SaveAllListener();
}

void TaskManager::OnAppFocus(bool focus) {
    // A mobile system may end a background process without a quit event, so losing focus already
    // saves.
    if (!focus) {
        SaveAllListener();
    }
}

void TaskManager::OnAppPause(bool paused) {
    if (paused) {
        SaveAllListener();
    }
}

void TaskManager::OnAppQuit() {
    SaveAllListener();
}
