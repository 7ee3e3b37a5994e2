// The "quests" section of the runner's state dump: the live page, its counters, and each quest's
// progress, state and whether its "done" animation is owed.

#include "home/tasks/TaskListener.h"
#include "home/tasks/TaskManager.h"

#include <algorithm>

using platform::StateDump;

namespace {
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
} // namespace

StateDump::Json TaskManager::DumpState() const {
    StateDump::Json quests = StateDump::Json::array();
    for (const QuestData& quest : questGroup) {
        StateDump::Json row = {
            {"type", quest.Type()}, {"target", quest.Target()}, {"goal", quest.Value()}, {"award", quest.Award()}};
        std::shared_ptr<TaskListener> listener;
        if (nowTaskListener.TryGetValue(quest.Type() + quest.Target(), listener)) {
            row["key"] = listener->Key();
            row["value"] = listener->Value();
            row["state"] = StateName(listener->State);
            row["done"] = listener->IsDone();
        } else {
            row["listener"] = nullptr;
        }
        row["owed"] =
            std::any_of(ShowChangeToDoneQuests.begin(), ShowChangeToDoneQuests.end(),
                        [&](const QuestData& q) { return q.Type() == quest.Type() && q.Target() == quest.Target(); });
        quests.push_back(std::move(row));
    }
    return {{"page", nowQuestGroupKey},
            {"unCompletedTask", unCompletedTask},
            {"UnGetAwardTask", UnGetAwardTask},
            {"owed", ShowChangeToDoneQuests.size()},
            {"quests", std::move(quests)}};
}
