/*
 * Puts each test in a new player's home and lets it set hand-made quest pages live through the
 * TaskManager singleton.
 */
#include "tests/home/tasks/TaskWorld.h"

#include "home/tasks/TaskListener.h"
#include "home/tasks/TaskManager.h"
#include "platform/store/JsonFields.h"

#include <gtest/gtest.h>

namespace home_tests {

void TaskWorld::SetUp() {
    HomeWorld::SetUp();
    EnterNewHome();
}

QuestData TaskWorld::Row(const std::string& type, const std::string& target, int goal, int award,
                         const std::string& page) {
    // The row passes through the JSON reader, so QuestData is filled by field name.
    platform::OrderedJson row = {{"key", page},
                                 {"type", type},
                                 {"target", target},
                                 {"value", goal},
                                 {"award", award},
                                 {"ad", 0},
                                 {"info", {"任務", "任务", "quest"}}};
    return platform::ReadJson<QuestData>(row);
}

void TaskWorld::Live(std::vector<QuestData> rows, const std::string& page) {
    TaskManager::Instance().SetQuest(page, std::move(rows));
}

TaskListener& TaskWorld::Listener(const std::string& type, const std::string& target) {
    // The lookup key is type and target joined: "believer" and "ghost" give "believerghost".
    TaskListener* listener = TaskManager::Instance().GetTaskListener(type + target).get();
    if (listener == nullptr) {
        // ADD_FAILURE only records the failure and carries on, so the throw is what keeps a null
        // listener from being dereferenced below.
        ADD_FAILURE() << "no listener " << type << target;
        throw std::runtime_error("no listener");
    }
    return *listener;
}

std::string TaskWorld::PageFile(const std::string& page) const {
    return ReadSave("Brakmoor/TaskListener/" + page + ".sav");
}

} // namespace home_tests
