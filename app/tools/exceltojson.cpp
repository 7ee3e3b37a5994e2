// exceltojson: converts a workbook (.xlsx or legacy .xls) into one indented JSON document.
//
//   exceltojson INPUT.xlsx|INPUT.xls [-o OUTPUT.json]
//
// Without -o the document goes to standard output. With -o it is written to a temporary file beside the
// output and renamed over it, so a failed run never leaves a half-written or emptied file.

#include "framework/exceltojson/ExcelToJsonUtils.h" // the conversion

#include <CLI/CLI.hpp> // the command line

#include <cerrno>     // errno
#include <cstdio>     // std::fwrite
#include <cstring>    // std::strerror
#include <fcntl.h>    // open
#include <filesystem> // paths
#include <iostream>   // messages
#include <stdexcept>  // std::runtime_error
#include <string>     // texts
#include <unistd.h>   // write, fsync, close

namespace {

std::runtime_error SystemError(const std::string& what, const std::filesystem::path& path) {
    return std::runtime_error(what + " " + path.string() + ": " + std::strerror(errno));
}

void WriteAll(int fd, const std::string& text, const std::filesystem::path& path) {
    std::size_t written = 0;
    while (written < text.size()) {
        ssize_t step = ::write(fd, text.data() + written, text.size() - written);
        if (step < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw SystemError("cannot write", path);
        }
        written += static_cast<std::size_t>(step);
    }
}

void WriteAtomically(const std::filesystem::path& output, const std::string& text) {
    std::filesystem::path folder = output.parent_path().empty() ? std::filesystem::path(".") : output.parent_path();
    std::string pattern = (folder / ("." + output.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        throw SystemError("cannot create a temporary file in", folder);
    }
    const std::filesystem::path temporary = pattern;
    try {
        WriteAll(fd, text, temporary);
        if (::fsync(fd) != 0) {
            throw SystemError("cannot flush", temporary);
        }
        if (::close(fd) != 0) {
            fd = -1;
            throw SystemError("cannot close", temporary);
        }
        fd = -1;
        // mkstemp makes the file private; the output gets the usual permissions.
        std::filesystem::permissions(temporary,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_read | std::filesystem::perms::others_read);
        if (std::rename(temporary.c_str(), output.c_str()) != 0) {
            throw SystemError("cannot replace", output);
        }
    } catch (...) {
        if (fd >= 0) {
            ::close(fd);
        }
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Converts a workbook (.xlsx, or legacy .xls) into one indented JSON document.\n"
                 "Sheet 0 defines the models; every other sheet not named \"#...\" or \"~...\" is converted."};
    std::string input;
    std::string output;
    app.add_option("INPUT", input, "the workbook: .xlsx, or .xls (Excel 97-2003)")->required();
    app.add_option("-o,--output", output, "write the JSON here (atomically) instead of to standard output");
    CLI11_PARSE(app, argc, argv);

    try {
        std::string json = Zentrok::ExcelToJson::ExcelToJsonUtils::GenerateJsonWith(input) + "\n";
        if (output.empty()) {
            std::cout << json;
            std::cout.flush();
            if (!std::cout) {
                std::cerr << "exceltojson: cannot write to standard output\n";
                return 1;
            }
        } else {
            WriteAtomically(output, json);
        }
    } catch (const std::exception& error) {
        std::cerr << "exceltojson: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
