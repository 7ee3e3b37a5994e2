#pragma once
// StartupWorld: the game's own start-up (content, the Engine template and its preload list) booted at a
// chosen scene, on a data folder filled from a fixture tree under tests/fixtures.

#include "tests/support/GameWorld.h"

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

class StartupWorld : public GameWorld {
protected:
    // Copies tests/fixtures/<fixture> (when given) into the data folder, then boots at `scene`; `setup`
    // runs after the content is registered.
    void BootAt(const std::string& scene, const std::string& fixture = "", std::function<void()> setup = {});
    // Taps the object at `path` (from its scene root) and steps until the tap is delivered.
    void Tap(const std::string& path);
    // Empties the data folder (the world must be torn down), for another start from nothing.
    void FreshData();
    // Steps until `scene` is active (false after `timeout` seconds).
    bool RunUntilScene(const std::string& scene, double timeout = 5.0);
    // The texts of the log lines since boot that are among `texts`, in log order.
    static std::vector<std::string> LinesAmong(const std::vector<std::string>& texts);
    // Whether a log line contains `fragment`.
    static bool Logged(const std::string& fragment);
    // A file of the data folder, whole.
    std::string ReadData(const std::string& path) const;
};

} // namespace testing_support
