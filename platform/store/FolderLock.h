#pragma once
// FolderLock: an exclusive advisory lock (flock) on a folder, held while the object lives, so two processes
// never play on one data folder. The kernel drops it when the process ends, however it ends.

#include <filesystem>
#include <memory>

namespace platform {

class FolderLock {
public:
    // The lock, or null when another process (or another open of the folder) holds it. Throws
    // std::system_error when the folder cannot be opened or locked for another reason.
    static std::unique_ptr<FolderLock> TryLock(const std::filesystem::path& folder);

    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_;
};

} // namespace platform
