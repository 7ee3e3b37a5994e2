#include "app/SaveFolder.h"

#include "core/shell/GameConst.h"
#include "platform/store/Prefs.h"
#include "platform/store/SaveStore.h"
#include "platform/store/UniqueFd.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>

namespace runner {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Refuse(const std::string& message) {
    throw std::invalid_argument(message);
}

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

void MakeFolder(const fs::path& folder) {
    std::error_code ec;
    if (fs::exists(folder, ec) && !fs::is_directory(folder, ec)) {
        Refuse("cannot use the save folder " + Quoted(folder) + ": it is not a folder");
    }
    fs::create_directories(folder, ec);
    if (ec) {
        Refuse("cannot create the save folder " + Quoted(folder) + ": " + ec.message());
    }
}

// A real write, not access(): it also finds a read-only file system and a full quota of files.
void CheckWritable(const fs::path& folder) {
    std::string probe = (folder / ".write-check.XXXXXX").string();
    platform::UniqueFd fd(::mkostemp(probe.data(), O_CLOEXEC));
    if (fd.Get() < 0) {
        Refuse("cannot write in the save folder " + Quoted(folder) + ": " + std::system_category().message(errno));
    }
    ::unlink(probe.c_str());
}

// What the system keeps us from reading is not a damaged record: starting a new game over it would lose it.
void CheckReadable(const fs::path& file) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (!fs::exists(status)) {
        return;
    }
    if (fs::is_directory(status)) {
        Refuse("cannot read the progress record " + Quoted(file) + ": it is a folder");
    }
    if (!fs::is_regular_file(status)) {
        return; // set aside as damaged when the record is read
    }
    platform::UniqueFd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) {
        Refuse("cannot read the progress record " + Quoted(file) + ": " + std::system_category().message(errno));
    }
}

std::unique_ptr<platform::FolderLock> Lock(const fs::path& folder) {
    std::error_code ec;
    const fs::path resolved = fs::canonical(folder, ec);
    if (ec) {
        Refuse("cannot use the save folder " + Quoted(folder) + ": " + ec.message());
    }
    std::unique_ptr<platform::FolderLock> lock;
    try {
        lock = platform::FolderLock::TryLock(resolved);
    } catch (const std::system_error& e) {
        Refuse("cannot use the save folder " + Quoted(resolved) + ": " + e.code().message());
    }
    if (!lock) {
        Refuse("save folder " + resolved.string() + " is in use by another process");
    }
    return lock;
}

} // namespace

std::unique_ptr<platform::FolderLock> SaveFolder::Prepare(const fs::path& dataFolder) {
    // "Brakmoor/" ends in a separator; the folder's own name, so that a file of that name is seen as one.
    const fs::path folder = (dataFolder / GameConst::SavePath).parent_path();
    MakeFolder(folder);
    CheckWritable(folder);
    for (const char* record : {GameConst::NewPlayerDataSavePath, GameConst::NewPlayerDataBackupSavePath}) {
        CheckReadable(dataFolder / GameConst::SaveFile(record));
    }
    std::unique_ptr<platform::FolderLock> lock = Lock(folder);
    platform::SaveStore::RemoveStaleTemporaries(dataFolder, {platform::Prefs::FileName});
    return lock;
}

} // namespace runner
