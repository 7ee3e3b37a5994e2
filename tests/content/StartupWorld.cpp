/*
 * Boots the game with the project's real assets folder and content, then lets a test drive it by
 * stepping the host. Fixture files are copied into the data folder before the host boots, so
 * start-up already finds them there. Taps and scene waits advance that one host, while the log
 * queries read the platform's shared log.
 */
#include "tests/content/StartupWorld.h"

#include "content/Content.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Pointer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace testing_support {

void StartupWorld::BootAt(const std::string& scene, const std::string& fixture, std::function<void()> setup) {
    if (!fixture.empty()) {
        std::filesystem::copy(Fixture(fixture), DataFolder(), std::filesystem::copy_options::recursive);
    }
    platform::HostOptions options;
    options.assetsFolder = std::string(BRAKMOOR_SOURCE_DIR) + "/assets";
    // Content is registered first, so the test's own setup can build on it. An empty std::function
    // is skipped because calling it would throw.
    options.setup = [setup = std::move(setup)] {
        content::RegisterAll();
        if (setup) {
            setup();
        }
    };
    options.firstScene = scene;
    Boot(options);
}

void StartupWorld::Tap(const std::string& path) {
    platform::Pointer::Tap(platform::Pointer::Find(path));
    // The tap stays pending until the host steps, so returning earlier would let a test check its
    // effect too soon.
    while (platform::Pointer::Pending() > 0) {
        host().Step();
    }
}

void StartupWorld::FreshData() {
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
        std::filesystem::remove_all(entry.path());
    }
}

bool StartupWorld::RunUntilScene(const std::string& scene, double timeout) {
    return host().RunUntil([&] { return platform::SceneManager::ActiveSceneName() == scene; }, timeout);
}

std::vector<std::string> StartupWorld::LinesAmong(const std::vector<std::string>& texts) {
    std::vector<std::string> found;
    for (const platform::LogLine& line : platform::Log::Lines()) {
        if (std::find(texts.begin(), texts.end(), line.text) != texts.end()) {
            found.push_back(line.text);
        }
    }
    return found;
}

bool StartupWorld::Logged(const std::string& fragment) {
    return platform::Log::Contains(fragment);
}

std::string StartupWorld::ReadData(const std::string& path) const {
    std::ifstream in(std::filesystem::path(DataFolder()) / path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace testing_support
