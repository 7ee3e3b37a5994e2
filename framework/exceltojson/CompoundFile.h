#pragma once
// CompoundFile: reads one stream out of an OLE compound file (the container of legacy workbooks).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Zentrok::ExcelToJson {

class CompoundFile {
public:
    struct Stream {
        std::string name;
        std::string bytes;
    };

    // The first of `names` the file holds, read whole; empty when it holds none of them.
    // Throws WorkbookError: MissingFile, CannotOpen, NotAWorkbook (not a compound file), Damaged, or
    // TooLarge when the stream is longer than `limit`.
    static std::optional<Stream> ReadStream(const std::filesystem::path& path, const std::vector<std::string>& names,
                                            std::uint64_t limit);
    // The file holds a stream of this name (used to tell what an unexpected compound file is).
    static bool HasStream(const std::filesystem::path& path, const std::string& name);
};

} // namespace Zentrok::ExcelToJson
