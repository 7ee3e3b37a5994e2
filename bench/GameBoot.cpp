/*
 * Builds the host options shared by the game's benchmarks; the setup closure registers the content
 * and the empty scene that firstScene names.
 */
#include "bench/GameBoot.h"

#include "content/Content.h"
#include "platform/scene/SceneManager.h"

namespace bench_support {

std::string AssetsFolder() {
    return std::string(BRAKMOOR_SOURCE_DIR) + "/assets";
}

platform::HostOptions GameOptions(const std::string& dataFolder) {
    platform::HostOptions options;
    options.dataFolder = dataFolder;
    options.assetsFolder = AssetsFolder();
    options.setup = [] {
        content::RegisterAll();
        // Builds nothing, so booting brings in no game objects from a scene.
        platform::SceneManager::Register("Blank", [] {});
    };
    options.firstScene = "Blank";
    return options;
}

} // namespace bench_support
