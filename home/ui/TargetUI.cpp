#include "home/ui/TargetUI.h"

#include "core/data/NewPlayerData.h"
#include "core/data/TableManager.h"
#include "home/tasks/TaskListener.h"
#include "home/tasks/TaskManager.h"
#include "home/temple/HomeManager.h"
#include "platform/core/Log.h"

#include <algorithm>

using namespace platform;

std::string TargetUI::QuestPageKey(int level) {
    if (level >= LastLevel) {
        return LastPageKey;
    }
    // Level 0 (before the first story) only comes home through the runner's direct start; it plays the
    // first page rather than a page "1-0" that does not exist.
    level = std::max(level, 1);
    return TableManager::PageKey((level - 1) / 5 + 1, (level - 1) % 5 + 1);
}

void TargetUI::SetUp(HomeManager& hub) {
    homeManager = &hub;
    TaskManager& tasks = TaskManager::Instance();
    tasks.TargetUI = this;
    tasks.HomeManager = &hub;
    TaskListener::SetUp(tasks);
    const std::string key = QuestPageKey(NewPlayerData::Level());
    if (key != tasks.NowQuestGroupKey()) {
        const auto& pages = TableManager::Quest();
        if (const auto* page = pages.find(key)) {
            tasks.SetQuest(key, *page);
        } else {
            Log::Warning("quest page " + key + " is not in the quest table");
            tasks.SetQuest(key, {});
        }
    }
    unCompletedTask = tasks.UnCompletedTask();
    unGetAwardTask = tasks.UnGetAwardTask;
}
