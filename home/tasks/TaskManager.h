#pragma once
// TaskManager: keeps the quest page of the player's level alive, one instance for the whole process.
// It holds one listener per quest of the live page, the count of quests not yet received and of quests
// done but not claimed, and the quests whose "done" animation the target screen still owes. The target
// screen's set-up is its only entry: it hands over the scene's objects and, when the level's page is
// not the live one, builds that page.
//
// Saves: one file per page ("Brakmoor/TaskListener/<page>"), an entry per listener under its save key
// with "value", "isDone" and "State". Written on focus loss, pause and quit, and at once when a quest
// completes; a claim credits its award and writes the page file and the record together, so neither a
// restart nor a kill right after it loses the money or pays it twice.

#include "core/data/TableRows.h"
#include "framework/util/SerializableDictionary.h"
#include "platform/core/Event.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <string>
#include <vector>

class HomeManager;
class TargetUI;
class TaskListener;

class TaskManager {
public:
    static constexpr const char* NoListenerWarning = "目前沒有對應的監聽 key : ";
    static constexpr const char* RemoveListenerLog = "移除任務監聽 key : ";
    static constexpr const char* NoSuchListenerWarning = "當前任務監聽中沒有此任務 : ";
    static constexpr const char* NullListenerWarning = "監聽回傳是NULL";
    static constexpr const char* NoListenerKindWarning = "找不到對應的監聽 ";

    // The live listeners by the quest's type followed by its target.
    class NowTaskListener : public Zentrok::SerializableDictionary<std::string, std::shared_ptr<TaskListener>> {};

    // The target screen and the hub of the current home scene; set at every home set-up.
    platform::Ref<::TargetUI> TargetUI;
    platform::Ref<::HomeManager> HomeManager;
    // Quests of the live page done but not claimed (states 1 and 2).
    int UnGetAwardTask = 0;
    // Quests whose "done" animation is owed, oldest first.
    std::vector<QuestData> ShowChangeToDoneQuests;

    TaskManager(const TaskManager&) = delete;
    TaskManager& operator=(const TaskManager&) = delete;
    ~TaskManager();

    // Made on first use; lives until the process ends.
    static TaskManager& Instance();
    static bool HasInstance();

    const std::string& NowQuestGroupKey() const { return nowQuestGroupKey; }
    // Quests of the live page not yet received.
    int UnCompletedTask() const { return unCompletedTask; }
    const std::vector<QuestData>& nowQuestGroup() const { return questGroup; }

    // Makes `key` the live page: the old listeners stop listening, the owed list empties, the rows get
    // their listeners in table order with their saved progress.
    void SetQuest(const std::string& key, std::vector<QuestData> group);
    // The listener under a quest's type + target; null with a warning when there is none.
    std::shared_ptr<TaskListener> GetTaskListener(const std::string& key) const;
    void RemoveTaskListener(const std::string& key);

    // The live page's file, with the save store's extension.
    std::string SaveFilePath() const;
    // Writes every listener's entry into the live page's file, keeping the file's other entries.
    void SaveAllListener();

    // The live listeners by type + target, without the warning GetTaskListener gives for a missing one.
    const NowTaskListener& NowTaskListeners() const { return nowTaskListener; }

private:
    friend class TaskListener;

    TaskManager();

    void ProcessQuest(const QuestData& quest, int row);
    std::shared_ptr<TaskListener> AddListener(const QuestData& quest);
    bool LoadListenerProgress(TaskListener& listener);
    // Pays the claimed award, then writes the page and the record.
    void OnAwardClaimed(const QuestData& quest);
    // A completion writes the page (once the page is built, when it happens while building).
    void OnQuestDone();
    void OnAppFocus(bool focus);
    void OnAppPause(bool paused);
    void OnAppQuit();

    std::string nowQuestGroupKey;
    int unCompletedTask = 0;
    NowTaskListener nowTaskListener;
    std::vector<QuestData> questGroup;
    // Set while a page is built: completions then save once, after it.
    bool building = false;
    bool doneWhileBuilding = false;
    platform::ConnectionBag appEvents;
    // Every subscription the manager holds on its listeners' own events.
    platform::ConnectionBag listenerEvents;
};
