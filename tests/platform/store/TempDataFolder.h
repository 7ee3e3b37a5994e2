#pragma once
// A fresh data folder per test, removed afterwards; every static reset runs before and after.

#include "platform/core/Clock.h"
#include "platform/core/Statics.h"
#include "platform/store/SaveStore.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

class TempDataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Statics::ResetAll();
        folder = temp.Path();
        platform::SaveStore::SetDataFolder(folder);
    }

    void TearDown() override {
        platform::Statics::ResetAll();
        platform::Clock::Reset();
    }

    std::string ReadText(const std::string& relative) const {
        std::ifstream in(folder / relative, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    void WriteText(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((folder / relative).parent_path());
        std::ofstream(folder / relative, std::ios::binary) << text;
    }

    testing_support::TempDir temp{"brakmoor-store"};
    std::filesystem::path folder;
};
