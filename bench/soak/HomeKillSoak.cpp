// The long kill test: a few hundred runs on the temple ground, each killed at a random moment and restarted
// on what it left. Not part of the test suite (minutes, not seconds); `cmake --build build --target soak`.
// Arguments: the number of runs (default 300) and the seed (default 1).
#include "tests/app/HomeKillLoop.h"
#include "tests/support/TempDir.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 300;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 1u;
    if (runs < 1 || runs > 100000) {
        std::fprintf(stderr, "home_kill_soak: runs must be from 1 to 100000\n");
        return 2;
    }
    testing_support::TempDir dir("brakmoor-soak");
    const app_tests::KillLoopResult result = app_tests::RunHomeKillLoop(dir.Path(), runs, seed);
    for (const std::string& problem : result.problems) {
        std::fprintf(stderr, "home_kill_soak: %s\n", problem.c_str());
    }
    std::printf("home_kill_soak: %d runs, %d killed, %d temporary files left by the kills (removed at the next "
                "start), %zu problems\n",
                runs, result.kills, result.temporariesLeft, result.problems.size());
    return result.problems.empty() ? 0 : 1;
}
