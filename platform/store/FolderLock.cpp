/*
 * Takes a non-blocking exclusive flock on the folder's own descriptor, which the returned object
 * then owns until its destructor closes it.
 */
#include "platform/store/FolderLock.h"

#include "platform/store/UniqueFd.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace platform {

std::unique_ptr<FolderLock> FolderLock::TryLock(const std::filesystem::path& folder) {
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot open the folder '" + folder.string() + "'");
    }
    // An interrupted call is tried again; a lock held elsewhere is an ordinary answer, given as
    // null.
    while (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            return nullptr;
        }
        if (errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), "cannot lock the folder '" + folder.string() + "'");
        }
    }
    // Release hands the descriptor over; closing it here would drop the lock.
    return std::unique_ptr<FolderLock>(new FolderLock(fd.Release()));
}

FolderLock::~FolderLock() {
    ::close(fd_);
}

} // namespace platform
