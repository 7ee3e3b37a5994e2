#pragma once
// Whole-file reads and writes for the converter's tests, and the shared temporary folder.

#include "tests/support/TempDir.h"

#include <filesystem>
#include <string>

namespace ExcelToJsonTest {

using testing_support::TempDir;

// The whole content of a file.
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& content);

} // namespace ExcelToJsonTest
