#pragma once
// What the game's benchmarks boot with: the shipped assets, every area's content and an empty first scene.

#include "platform/host/Host.h"

#include <string>

namespace bench_support {

std::string AssetsFolder();
// Options that boot into the empty scene "Blank" with `dataFolder` as the data folder.
platform::HostOptions GameOptions(const std::string& dataFolder);

} // namespace bench_support
