#pragma once
// ZipArchive: read-only access to the parts of a zip container, with bounded inflation.

#include "framework/exceltojson/ReadLimits.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct zip;

namespace Zentrok::ExcelToJson {

class ZipArchive {
public:
    // Throws WorkbookError: MissingFile, CannotOpen, NotAWorkbook (not a zip) or Damaged.
    ZipArchive(const std::filesystem::path& path, const ReadLimits& limits);
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;
    ~ZipArchive();

    // Part names compare without case, as the packaging rules of workbooks say.
    bool Has(const std::string& name) const;
    // The inflated bytes of an entry; empty when there is no such entry. Throws WorkbookError (Damaged,
    // TooLarge or Unsupported) naming the archive and the entry.
    std::optional<std::string> Read(const std::string& name);
    // The size an entry says it inflates to (it can lie: only a hint); 0 when there is no such entry.
    std::uint64_t ClaimedSize(const std::string& name) const;
    // The same bytes handed to `consume` piece by piece as they inflate; false when there is no such entry.
    bool ReadChunks(const std::string& name, const std::function<void(std::string_view)>& consume);

private:
    std::string pathText;
    ReadLimits limits;
    std::uint64_t bytesRead = 0;
    zip* archive = nullptr;
};

} // namespace Zentrok::ExcelToJson
