#include "platform/store/AtomicFile.h"

#include "platform/store/UniqueFd.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void ThrowErrno(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

void WriteAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowErrno("cannot write the temporary file");
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
}

timespec ToTimespec(DateTime time) {
    std::int64_t micros = time.Micros();
    std::int64_t seconds = micros / 1000000;
    std::int64_t rest = micros % 1000000;
    if (rest < 0) {
        --seconds;
        rest += 1000000;
    }
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(seconds);
    ts.tv_nsec = static_cast<long>(rest * 1000);
    return ts;
}

} // namespace

void SyncFolder(const fs::path& folder) {
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0) {
        ThrowErrno("cannot open the folder to sync it");
    }
    // Some file systems cannot sync a folder at all; the rename has happened regardless.
    if (::fsync(fd.Get()) != 0 && errno != EINVAL) {
        ThrowErrno("cannot sync the folder");
    }
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes, const AtomicWriteOptions& options) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (options.createFolders) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) {
            throw std::system_error(ec, "cannot create the folder '" + folder.string() + "'");
        }
    }
    fs::path temporary = file;
    temporary += options.temporarySuffix;
    UniqueFd fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.Get() < 0) {
        ThrowErrno("cannot create the temporary file");
    }
    try {
        WriteAll(fd.Get(), bytes);
        if (options.modified) {
            const timespec times[2] = {ToTimespec(*options.modified), ToTimespec(*options.modified)};
            if (::futimens(fd.Get(), times) != 0) {
                ThrowErrno("cannot set the write time");
            }
        }
        if (::fsync(fd.Get()) != 0) {
            ThrowErrno("cannot flush the temporary file");
        }
        if (::close(fd.Release()) != 0) {
            ThrowErrno("cannot close the temporary file");
        }
        if (::rename(temporary.c_str(), file.c_str()) != 0) {
            ThrowErrno("cannot replace the file");
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    SyncFolder(folder);
}

} // namespace platform
