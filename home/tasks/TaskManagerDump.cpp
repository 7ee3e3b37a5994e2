/*
 * Builds a JSON snapshot of the live quest page and registers the function that builds it under a
 * section name. Capture runs when a dump asks for it, so it reads the TaskManager as it stands at
 * that moment and changes nothing in it. Add and Remove share the Section string, which ties the
 * removal to the registration.
 */
#include "home/tasks/TaskManagerDump.h"

#include "home/tasks/TaskListener.h"
#include "home/tasks/TaskManager.h"
#include "platform/host/StateDump.h"

#include <algorithm>

using platform::StateDump;
using Json = StateDump::Json;

namespace {
// A number outside the four states, possible because states are stored as integers, ends as "?"
// instead of stopping the dump.
const char* StateName(TaskState state) {
    switch (state) {
    case TaskState::Uncompleted:
        return "Uncompleted";
    case TaskState::ChangeToCompleted:
        return "ChangeToCompleted";
    case TaskState::Completed:
        return "Completed";
    case TaskState::Received:
        return "Received";
    }
    return "?";
}

Json Capture() {
    if (!TaskManager::HasInstance()) {
        return Json();
    }
    const TaskManager& tasks = TaskManager::Instance();
    Json quests = Json::array();
    for (const QuestData& quest : tasks.nowQuestGroup()) {
        Json row = {
            {"type", quest.Type()}, {"target", quest.Target()}, {"goal", quest.Value()}, {"award", quest.Award()}};
        std::shared_ptr<TaskListener> listener;
        // The lookup key is type and target joined without a separator. A quest with no listener
        // gets a null "listener" and no key, value, state or done.
        if (tasks.NowTaskListeners().TryGetValue(quest.Type() + quest.Target(), listener)) {
            row["key"] = listener->Key();
            row["value"] = listener->Value();
            row["state"] = StateName(listener->State);
            row["done"] = listener->IsDone();
        } else {
            row["listener"] = nullptr;
        }
        // Type and target alone decide the match; goal and award are not compared.
        row["owed"] =
            std::any_of(tasks.ShowChangeToDoneQuests.begin(), tasks.ShowChangeToDoneQuests.end(),
                        [&](const QuestData& q) { return q.Type() == quest.Type() && q.Target() == quest.Target(); });
        quests.push_back(std::move(row));
    }
    return {{"page", tasks.NowQuestGroupKey()},
            {"unCompletedTask", tasks.UnCompletedTask()},
            {"UnGetAwardTask", tasks.UnGetAwardTask},
            {"owed", tasks.ShowChangeToDoneQuests.size()},
            {"quests", std::move(quests)}};
}
} // namespace

void TaskManagerDump::Add() {
    StateDump::AddSection(Section, Capture);
}

void TaskManagerDump::Remove() {
    StateDump::RemoveSection(Section);
}
