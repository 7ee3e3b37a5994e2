#pragma once
// TempDir: a fresh folder for one test's files, removed with everything in it at the end.

#include <filesystem> // paths
#include <string>     // names

namespace ExcelToJsonTest {

class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::string& name) const { return path / name; }

private:
    std::filesystem::path path;
};

// The whole content of a file.
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& content);

} // namespace ExcelToJsonTest
