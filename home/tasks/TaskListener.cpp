/*
 * Carries a quest from counting to claim. The kinds feed SetValue or CountTo, DoneQuest marks the
 * quest done and has the manager save it, and GetAward later turns a Completed quest into a
 * Received one.
 */
#include "home/tasks/TaskListener.h"

#include "core/data/ChatUIData.h"
#include "core/data/HintQueue.h"
#include "core/data/StringTable.h"
#include "home/tasks/TaskManager.h"

using namespace platform;

namespace {
constexpr int QuestDoneHint = 1004;
} // namespace

void TaskListener::SetUp(TaskManager& manager) {
    taskManager = &manager;
}

Connection TaskListener::SubscribeValueChange(std::function<void(int)> handler) {
    return onValueChange.Subscribe(std::move(handler));
}

void TaskListener::UnsubscribeValueChange(Connection& connection) {
    onValueChange.Unsubscribe(connection);
}

Connection TaskListener::SubscribeDoneQuest(std::function<void()> handler) {
    return onDoneQuest.Subscribe(std::move(handler));
}

Connection TaskListener::SubscribeGetAward(std::function<void()> handler) {
    return onGetAward.Subscribe(std::move(handler));
}

void TaskListener::RemoveListenEvent() {
    gameEvents.Clear();
}

void TaskListener::DoneQuest() {
    RemoveListenEvent();
    if (isDone) {
        return;
    }
    // State and flag change before anyone is told, so the save made by OnQuestDone stores the
    // finished quest.
    State = TaskState::ChangeToCompleted;
    isDone = true;
    if (taskManager != nullptr) {
        ++taskManager->UnGetAwardTask;
    }
    HintQueue::AddNewChatUIMessage(ChatUIData{StringTable::GetString(QuestDoneHint), 0, false});
    onDoneQuest.Raise();
    if (taskManager != nullptr) {
        taskManager->OnQuestDone();
    }
}

bool TaskListener::GetAward() {
    // ChangeToCompleted is refused too, and so is a second claim, since the first leaves Received
    // behind.
    if (State != TaskState::Completed) {
        return false;
    }
    State = TaskState::Received;
    if (taskManager != nullptr) {
        // Lowered before the event because a claim handler of the manager tests for zero to clear
        // the button's mark.
        --taskManager->UnGetAwardTask;
    }
    onGetAward.Raise();
    return true;
}

void TaskListener::SetValue(int newValue) {
    value = newValue;
    onValueChange.Raise(value);
}

void TaskListener::CountTo(int newValue) {
    SetValue(newValue);
    if (value >= targetValue) {
        DoneQuest();
    }
}
