#pragma once
// HomeKillLoop: the runner on the temple ground killed (SIGKILL) at a random moment, again and again on one
// data folder, each run a new process started on what the last one left. After every kill the progress
// record and its backup must be whole, the player still created and the money never below what a finished
// save held; at the end a clean run must find the record and no temporary files.

#include <string>
#include <vector>

namespace app_tests {

struct KillLoopResult {
    int kills = 0;
    // Temporary files the kills left, counted before the clean run removes them.
    int temporariesLeft = 0;
    // Empty when nothing was lost; otherwise one line per fault, naming the run.
    std::vector<std::string> problems;
};

KillLoopResult RunHomeKillLoop(const std::string& folder, int runs, unsigned seed);

} // namespace app_tests
