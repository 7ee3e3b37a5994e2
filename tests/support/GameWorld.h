#pragma once
// GameWorld: a fresh host per test, with its own temporary data folder and a quiet log.

#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace testing_support {

class GameWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Boots with the given options (data folder defaults to the test's temp folder).
    void Boot(platform::HostOptions options = {});
    // Boots into an empty first scene "Main"; the options' own set-up runs after it is registered.
    void BootEmpty(platform::HostOptions options = {});
    platform::Host& host() { return *host_; }
    const std::string& DataFolder() const { return data_.Path(); }

private:
    TempDir data_;
    std::unique_ptr<platform::Host> host_;
};

// Path of a file under tests/fixtures.
std::string Fixture(const std::string& relative);

} // namespace testing_support
