#pragma once
// TempDir: a fresh folder under the system's temporary folder, removed with everything in it when the
// TempDir goes. The one temporary-folder helper of the tests and the benchmarks.

#include <filesystem>
#include <string>

namespace testing_support {

class TempDir {
public:
    // `prefix` starts the folder's name (a random part follows).
    explicit TempDir(const std::string& prefix = "brakmoor-test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return std::filesystem::path(path_) / name; }

private:
    std::string path_;
};

} // namespace testing_support
