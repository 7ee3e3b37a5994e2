/*
 * Gives a fuzz target a file in a temporary folder, fills it with the current input and runs the
 * converter on it. WriteFile replaces the previous contents, so inputs that share a name must be
 * converted one after the other.
 */
#include "bench/fuzz/ConverterFuzzing.h"

#include "framework/exceltojson/ExcelConverter.h"

#include "platform/core/Errors.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>

namespace ConverterFuzzing {

namespace {

struct ScratchFolder {
    ScratchFolder() {
        // mkdtemp writes the final name over the X's, so it needs a mutable string, and path is
        // set only afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "brakmoor-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::system_error(errno, std::generic_category(), "mkdtemp");
        }
        path = pattern;
    }
    ~ScratchFolder() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

} // namespace

std::filesystem::path ScratchFile(const std::string& name) {
    static const ScratchFolder folder;
    return folder.path / name;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void Convert(const std::filesystem::path& path) {
    try {
        Zentrok::ExcelToJson::ExcelConverter converter(path);
        (void)converter.LoadJson();
    } catch (const platform::DataError&) {
    }
}

} // namespace ConverterFuzzing
