#pragma once
// TaskWorld: a new player's home scene, with quest pages made from JSON rows and set live by hand.

#include "core/data/TableRows.h"
#include "tests/home/temple/HomeWorld.h"

#include <string>
#include <vector>

class TaskListener;

namespace home_tests {

class TaskWorld : public HomeWorld {
protected:
    void SetUp() override;

    // One quest row of page `page`.
    static QuestData Row(const std::string& type, const std::string& target, int goal, int award = 10,
                         const std::string& page = "2-3");
    // Makes `rows` the live page `page`.
    static void Live(std::vector<QuestData> rows, const std::string& page = "2-3");
    // The live listener of a row; fails the test when there is none.
    static TaskListener& Listener(const std::string& type, const std::string& target);
    // The live page's file as the save store wrote it.
    std::string PageFile(const std::string& page = "2-3") const;
};

} // namespace home_tests
