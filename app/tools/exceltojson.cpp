// exceltojson: converts a workbook (.xlsx or legacy .xls) into one indented JSON document.
//
//   exceltojson INPUT.xlsx|INPUT.xls [-o OUTPUT.json]
//
// Without -o, or with -o -, the document goes to standard output. With -o it is written to a temporary file
// beside the output and renamed over it, so a failed run never leaves a half-written or emptied file; a link
// is followed, a FIFO or device is written in place, and the workbook itself is never the output.
//
// Exit status: 0 when the document was written, 1 when the conversion failed, 2 for bad usage.

#include "framework/exceltojson/ExcelToJsonUtils.h"

#include <CLI/CLI.hpp>

#include "platform/store/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

// Text written to an unnamed temporary file and read back in pieces.
class SpooledText {
public:
    // In the temporary folder ($TMPDIR), removed from it at once so nothing is left behind on any exit.
    SpooledText() {
        std::string path = (std::filesystem::temp_directory_path() / "exceltojson-XXXXXX").string();
        const int fd = mkstemp(path.data());
        if (fd < 0) {
            Fail("cannot make a temporary file in " + std::filesystem::temp_directory_path().string());
        }
        unlink(path.c_str());
        file = fdopen(fd, "w+");
        if (file == nullptr) {
            close(fd);
            Fail("cannot make a temporary file");
        }
    }
    SpooledText(const SpooledText&) = delete;
    SpooledText& operator=(const SpooledText&) = delete;
    ~SpooledText() { std::fclose(file); }

    void Append(std::string_view piece) {
        if (std::fwrite(piece.data(), 1, piece.size(), file) != piece.size()) {
            Fail("cannot write a temporary file");
        }
        size += piece.size();
    }
    // Hands the text back to `sink` a buffer at a time.
    void ReadBack(const platform::AtomicSink& sink) {
        if (std::fflush(file) != 0 || std::fseek(file, 0, SEEK_SET) != 0) {
            Fail("cannot read back a temporary file");
        }
        std::vector<char> buffer(ReadBackBuffer);
        for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), file)) > 0;) {
            sink(std::string_view(buffer.data(), n));
        }
        if (std::ferror(file) != 0) {
            Fail("cannot read back a temporary file");
        }
    }

private:
    [[noreturn]] static void Fail(const std::string& what) {
        throw std::runtime_error(what + ": " + std::strerror(errno));
    }

    static constexpr std::size_t ReadBackBuffer = 1 << 20;
    std::FILE* file = nullptr;
    std::size_t size = 0;
};

} // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): outside the tries only the option set-up throws, on a bug
int main(int argc, char** argv) {
    CLI::App app{"Converts a workbook (.xlsx, or legacy .xls) into one indented JSON document.\n"
                 "Sheet 0 defines the models; every other sheet not named \"#...\" or \"~...\" is converted."};
    std::string input;
    std::string output;
    app.add_option("INPUT", input, "the workbook: .xlsx, or .xls (Excel 97-2003)")->required();
    app.add_option("-o,--output", output,
                   "write the JSON here (atomically) instead of to standard output; - is standard output");
    app.footer("Exit status: 0 when the document was written, 1 when the conversion failed (the message on\n"
               "standard error says why), 2 for bad usage.");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // The library's own codes (106, 109, ...) mean nothing to a script; --help is a success.
        return app.exit(error) == 0 ? 0 : 2;
    }

    const bool toStandardOutput = output.empty() || output == "-";
    try {
        if (std::error_code ec; !toStandardOutput && std::filesystem::equivalent(input, output, ec)) {
            throw std::runtime_error(output + ": is the workbook being converted; it is not overwritten");
        }
        using Zentrok::ExcelToJson::ExcelToJsonUtils;
        if (toStandardOutput) {
            // Streamed: a large document is never held whole on its way to a pipe.
            ExcelToJsonUtils::WriteJsonWith(input, [](std::string_view piece) { std::cout << piece; });
            std::cout << '\n';
            std::cout.flush();
            if (!std::cout) {
                std::cerr << "exceltojson: cannot write to standard output\n";
                return 1;
            }
        } else {
            // The document is streamed into an unnamed temporary file while the workbook's cells are held, and
            // handed to the atomic writer a buffer at a time once they are gone: the two never share memory.
            SpooledText json;
            ExcelToJsonUtils::WriteJsonWith(input, [&](std::string_view piece) { json.Append(piece); });
            json.Append("\n");
            platform::AtomicWriteOptions options;
            options.createFolders = false;
            options.specialFilesInPlace = true;
            try {
                platform::WriteFileAtomically(
                    output, [&json](const platform::AtomicSink& sink) { json.ReadBack(sink); }, options);
            } catch (const std::system_error& error) {
                throw std::runtime_error(output + ": " + error.what());
            }
        }
    } catch (const std::exception& error) {
        std::cerr << "exceltojson: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
