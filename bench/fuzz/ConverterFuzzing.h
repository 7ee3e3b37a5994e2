#pragma once
// ConverterFuzzing: what the converter's fuzzers share. The readers take files, so each input is written to
// one scratch file of the process and converted from there; only the converter's documented errors may
// come out.

#include <filesystem>
#include <string>
#include <string_view>

namespace ConverterFuzzing {

// `name` in a folder of this process's own, made on first use and removed at exit.
std::filesystem::path ScratchFile(const std::string& name);
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
// Converts the workbook at `path` and writes its document; a refusal (platform::DataError) is fine, any other
// exception is a finding and escapes.
void Convert(const std::filesystem::path& path);

} // namespace ConverterFuzzing
