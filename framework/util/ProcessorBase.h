#pragma once
// ProcessorBase: runs a sequence of tasks one at a time with a cursor. The running task may splice
// further tasks in after itself; the end of the sequence is announced once.

#include "framework/util/EntityRegistry.h"
#include "platform/core/Event.h"

#include <vector>

namespace Zentrok {

template <typename TTask, typename TKey, typename TComponent> class ProcessorBase {
public:
    virtual ~ProcessorBase() = default;

    int taskCounter = 0;
    TTask TaskCurrent{};
    std::vector<TTask> taskSequence;
    Zentrok::EntityRegistry<TKey, TComponent> EntityRegistry;
    platform::Event<> OnTerminated;

    void AddComponent(const TKey& key, TComponent component) { EntityRegistry.AddEntity(key, std::move(component)); }
    void RemoveComponent(const TKey& key) { EntityRegistry.RemoveEntity(key); }

    // Starts a new sequence; the previous one is dropped without being announced.
    void LaunchTasksWith(const std::vector<TTask>& tasks) {
        taskSequence = tasks;
        if (taskSequence.empty()) {
            Terminate();
            return;
        }
        taskCounter = 0;
        TaskCurrent = taskSequence.front();
        ProcessNextTask();
    }

    // Splices tasks in at the cursor: after the task being processed, before the next one.
    void InsertTasks(const std::vector<TTask>& tasks) {
        // Nothing to splice: leave the cursor and the current task alone (there may be no task at the cursor).
        if (tasks.empty()) {
            return;
        }
        taskSequence.insert(taskSequence.begin() + taskCounter, tasks.begin(), tasks.end());
        TaskCurrent = taskSequence[static_cast<std::size_t>(taskCounter)];
    }

    void InsertTasksAndProcessNext(const std::vector<TTask>& tasks) {
        InsertTasks(tasks);
        ProcessNextTask();
    }

    void ProcessNextTask() {
        if (HasNextTask()) {
            TaskCurrent = taskSequence[static_cast<std::size_t>(taskCounter)];
            ++taskCounter;
            ProcessTask();
        } else {
            Terminate();
        }
    }

protected:
    virtual void ProcessTask() = 0;

private:
    bool HasNextTask() const { return taskCounter < static_cast<int>(taskSequence.size()); }
    void Terminate() {
        taskCounter = 0;
        taskSequence.clear();
        OnTerminated.Raise();
    }
};

} // namespace Zentrok
