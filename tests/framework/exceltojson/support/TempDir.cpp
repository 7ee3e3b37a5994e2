#include "tests/framework/exceltojson/support/TempDir.h"

#include <fstream>   // file contents
#include <sstream>   // reading whole files
#include <stdexcept> // failures
#include <unistd.h>  // mkdtemp

namespace ExcelToJsonTest {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "exceltojson-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << content;
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace ExcelToJsonTest
