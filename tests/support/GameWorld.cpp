#include "tests/support/GameWorld.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace testing_support {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brakmoor-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void GameWorld::SetUp() {
    platform::Log::SetEchoLevel(platform::LogLevel::None);
}

void GameWorld::TearDown() {
    if (host_) {
        host_->Teardown();
        host_.reset();
    }
}

void GameWorld::Boot(platform::HostOptions options) {
    if (options.dataFolder.empty()) {
        options.dataFolder = data_.Path();
    }
    if (host_) {
        host_->Teardown();
        host_.reset();
    }
    host_ = std::make_unique<platform::Host>(std::move(options));
    host_->Boot();
}

std::string Fixture(const std::string& relative) {
    return std::string(BRAKMOOR_FIXTURES_DIR) + "/" + relative;
}

} // namespace testing_support
