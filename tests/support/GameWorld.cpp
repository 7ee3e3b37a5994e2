#include "tests/support/GameWorld.h"

#include "platform/scene/SceneManager.h"

namespace testing_support {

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

void GameWorld::BootEmpty(platform::HostOptions options) {
    auto more = std::move(options.setup);
    options.setup = [more] {
        platform::SceneManager::Register("Main", [] {});
        if (more) {
            more();
        }
    };
    Boot(std::move(options));
}

std::string Fixture(const std::string& relative) {
    return std::string(BRAKMOOR_FIXTURES_DIR) + "/" + relative;
}

} // namespace testing_support
