#include "platform/store/AtomicFile.h"

#include "platform/store/UniqueFd.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

// As the kernel allows before ELOOP.
constexpr int MaxLinks = 40;
constexpr const char* RandomPart = ".XXXXXX";

[[noreturn]] void ThrowErrno(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

void WriteAll(int fd, std::string_view bytes, const char* what) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowErrno(what);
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

// A FIFO, device or socket: replacing it would destroy it, and a device may be the system's.
using Producer = std::function<void(const AtomicSink&)>;

void WriteInPlace(const fs::path& file, const Producer& produce) {
    UniqueFd fd(::open(file.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0) {
        ThrowErrno("cannot open '" + file.string() + "'");
    }
    const int out = fd.Get();
    produce([out](std::string_view piece) { WriteAll(out, piece, "cannot write"); });
    if (::close(fd.Release()) != 0) {
        ThrowErrno("cannot close '" + file.string() + "'");
    }
}

mode_t ProcessUmask() {
    static const mode_t mask = [] {
        const mode_t old = ::umask(022);
        ::umask(old);
        return old;
    }();
    return mask;
}

// The new file keeps the permissions of the one it replaces; a new one gets what open() would have given.
void SetMode(int fd, const std::optional<struct stat>& existing) {
    const mode_t mode = existing ? (existing->st_mode & 07777) : (0666 & ~ProcessUmask());
    if (::fchmod(fd, mode) != 0) {
        ThrowErrno("cannot set the temporary file's permissions");
    }
}

void ReplaceAtomically(const fs::path& file, const Producer& produce, const AtomicWriteOptions& options,
                       const std::optional<struct stat>& existing) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::string pattern = file.string() + options.temporarySuffix + RandomPart;
    UniqueFd fd(::mkostemps(pattern.data(), 0, O_CLOEXEC));
    if (fd.Get() < 0) {
        ThrowErrno("cannot create the temporary file");
    }
    const fs::path temporary = pattern;
    try {
        SetMode(fd.Get(), existing);
        const int out = fd.Get();
        produce([out](std::string_view piece) { WriteAll(out, piece, "cannot write the temporary file"); });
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
    if (!options.deferFolderSync) {
        SyncFolder(folder);
    }
}

} // namespace

fs::path FollowLinks(const fs::path& file) {
    fs::path current = file;
    for (int i = 0; i < MaxLinks; ++i) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(current, ec))) {
            return current;
        }
        const fs::path target = fs::read_symlink(current, ec);
        if (ec) {
            throw std::system_error(ec, "cannot read the link '" + current.string() + "'");
        }
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    throw std::system_error(ELOOP, std::generic_category(), "'" + file.string() + "' has too many levels of links");
}

std::optional<std::string> OutputPathProblem(const fs::path& given) {
    fs::path file;
    try {
        file = FollowLinks(given);
    } catch (const std::system_error& error) {
        return error.what();
    }
    const std::string named = file == given ? "it" : "it links to '" + file.string() + "', which";
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (fs::is_directory(status)) {
        return (file == given ? "it is" : "it links to") + std::string(" a folder") +
               (file == given ? "" : " '" + file.string() + "'");
    }
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        if (::access(file.c_str(), W_OK) != 0) {
            return named + " is not writable";
        }
        return std::nullopt;
    }
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, ec)) {
        return "the folder '" + folder.string() + "' does not exist";
    }
    if (::access(folder.c_str(), W_OK) != 0) {
        return "the folder '" + folder.string() + "' is not writable";
    }
    return std::nullopt;
}

void SetFileTimes(const fs::path& file, DateTime time) {
    const timespec times[2] = {ToTimespec(time), ToTimespec(time)};
    if (::utimensat(AT_FDCWD, file.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0) {
        ThrowErrno("cannot set the write time");
    }
}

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

bool IsTemporaryFor(const std::string& name, const std::string& ending, const std::string& temporarySuffix) {
    const std::string middle = ending + temporarySuffix + ".";
    const std::size_t randomLength = std::string_view(RandomPart).size() - 1;
    if (name.size() < middle.size() + randomLength) {
        return false;
    }
    const std::size_t at = name.size() - randomLength - middle.size();
    if (name.compare(at, middle.size(), middle) != 0) {
        return false;
    }
    for (std::size_t i = name.size() - randomLength; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (!std::isalnum(c)) {
            return false;
        }
    }
    return true;
}

void WriteFileAtomically(const fs::path& given, std::string_view bytes, const AtomicWriteOptions& options) {
    WriteFileAtomically(
        given, [bytes](const AtomicSink& sink) { sink(bytes); }, options);
}

void WriteFileAtomically(const fs::path& given, const Producer& produce, const AtomicWriteOptions& options) {
    const fs::path file = options.followLinks ? FollowLinks(given) : given;
    std::optional<struct stat> existing;
    struct stat info {};
    if ((options.followLinks ? ::stat(file.c_str(), &info) : ::lstat(file.c_str(), &info)) == 0) {
        // A link replaced by a file: the file gets the mode a new one would, not the link's 0777.
        if (!S_ISLNK(info.st_mode)) {
            existing = info;
        }
    } else if (errno != ENOENT) {
        ThrowErrno("cannot look at '" + file.string() + "'");
    }
    if (existing && S_ISDIR(existing->st_mode)) {
        throw std::system_error(EISDIR, std::generic_category(), "'" + file.string() + "' is a folder");
    }
    if (existing && !S_ISREG(existing->st_mode)) {
        if (!options.specialFilesInPlace) {
            throw std::system_error(EINVAL, std::generic_category(), "'" + file.string() + "' is not a regular file");
        }
        WriteInPlace(file, produce);
        return;
    }
    if (options.createFolders) {
        const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) {
            throw std::system_error(ec, "cannot create the folder '" + folder.string() + "'");
        }
    }
    ReplaceAtomically(file, produce, options, existing);
}

} // namespace platform
