// The runner with a stopwatch: main to the end of the first frame of the Home scene, printed in microseconds,
// then an exit on the spot (what comes after the first frame is not the start's cost). Arguments as the
// runner's; the whole-game report starts it with --scene Home.
#include "app/Runner.h"
#include "content/Content.h"
#include "platform/scene/Frame.h"
#include "platform/scene/SceneManager.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    const auto setup = [start] {
        content::RegisterAll();
        platform::Frame::Add(platform::FramePhase::EndOfFrame, "ColdStartProbe", [start] {
            if (platform::SceneManager::ActiveSceneName() != "Home") {
                return;
            }
            const auto took = std::chrono::steady_clock::now() - start;
            std::printf("first home frame %lld us\n",
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(took).count()));
            std::fflush(stdout);
            std::_Exit(0);
        });
    };
    const int code = runner::RunBrakmoor(argc, argv, std::cout, std::cerr, setup);
    std::fprintf(stderr, "cold start probe: the Home scene never had a frame\n");
    return code == 0 ? 1 : code;
}
