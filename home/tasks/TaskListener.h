#pragma once
// TaskListener: one quest of the live page turned into live progress. A kind subscribes to the game
// events its quest counts when it is made, keeps the progress, raises OnValueChange with every new
// value and completes at its goal (DoneQuest), dropping every game-event subscription then. It outlives
// scenes with the task manager, so quests count wherever their events are raised.
//
// The saved part is value, isDone and State; key and goal come from the quest row.

#include "home/tasks/TaskState.h"
#include "platform/core/Event.h"
#include "platform/core/Statics.h"

#include <functional>
#include <string>

class TaskManager;

class TaskListener {
public:
    TaskListener() = default;
    TaskListener(const TaskListener&) = delete;
    TaskListener& operator=(const TaskListener&) = delete;
    virtual ~TaskListener() = default;

    TaskState State = TaskState::Uncompleted;

    // Stores the manager every listener reports to.
    static void SetUp(TaskManager& manager);

    int TargetValue() const { return targetValue; }
    int Value() const { return value; }
    // The save key of the listener's entry in the page file.
    const std::string& Key() const { return key; }
    bool IsDone() const { return isDone; }

    [[nodiscard]] virtual platform::Connection SubscribeValueChange(std::function<void(int)> handler);
    virtual void UnsubscribeValueChange(platform::Connection& connection);
    [[nodiscard]] platform::Connection SubscribeDoneQuest(std::function<void()> handler);
    [[nodiscard]] platform::Connection SubscribeGetAward(std::function<void()> handler);

    // Drops the kind's game events, then, unless already done: state ChangeToCompleted, one more award
    // owed, hint 1004 for the target button, OnDoneQuest.
    virtual void DoneQuest();
    // Drops every game-event subscription of the kind and nothing else.
    virtual void RemoveListenEvent();
    // Kinds that count the present game state recount it; the others do nothing.
    virtual void CheckProgress() {}
    // The claim: only a quest in state Completed moves to Received (false otherwise, nothing changes),
    // then OnGetAward.
    bool GetAward();
    // A rewarded video finished the quest.
    void AdDoneQuest() { DoneQuest(); }

protected:
    TaskListener(std::string saveKey, int goal) : key(std::move(saveKey)), targetValue(goal) {}

    // Stores the new progress and raises OnValueChange.
    void SetValue(int newValue);
    // Stores the new progress, raises OnValueChange and completes once the goal is reached.
    void CountTo(int newValue);
    // Keeps a game-event subscription until the quest completes.
    void Listen(platform::Connection connection) { gameEvents.Add(std::move(connection)); }

    static inline TaskManager* taskManager = nullptr;
    std::string key;
    int targetValue = 0;
    int value = 0;
    bool isDone = false;

private:
    friend class TaskManager;

    platform::ConnectionBag gameEvents;
    platform::Event<int> onValueChange;
    platform::Event<> onDoneQuest;
    platform::Event<> onGetAward;
    static inline const platform::StaticReset managerReset{"TaskListener", [] { taskManager = nullptr; }};
};
