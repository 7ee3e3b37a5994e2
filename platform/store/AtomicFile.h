#pragma once
// AtomicFile: writes a whole file so that a reader, or a crash at any point, sees either the old file
// or the new one: a temporary file with a fresh name beside it, flushed, renamed over it, the folder synced.
//
// A symbolic link is followed to its final target, which is replaced in its own folder (the link stays a
// link). A folder is refused, naming it. An existing FIFO, device or socket cannot be replaced without
// destroying it: output writers (specialFilesInPlace) write such a file in place, everyone else is refused.

#include "platform/core/Clock.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct AtomicWriteOptions {
    // Stamped on the file before it appears (saves take it from the injectable clock).
    std::optional<DateTime> modified;
    bool createFolders = true;
    // The temporary file is the target's name, this suffix and six random characters, made with O_EXCL so
    // two writers never share one; it is removed when the write fails.
    std::string temporarySuffix = ".tmp";
    // Write an existing non-regular file (FIFO, device, socket) in place instead of refusing it.
    bool specialFilesInPlace = false;
    // Off: a symbolic link at the path is replaced by the new file itself, so a write never lands outside
    // the folder it was aimed at (saves); on: the link's target is replaced (outputs the user named).
    bool followLinks = true;
    // Off: the folder is synced before the write returns. On: the caller syncs it later (SyncFolder), once for
    // a batch of writes; until then a power cut may bring back the older file, never a torn one.
    bool deferFolderSync = false;
};

// Throws std::system_error naming the step that failed, with the system's reason.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         const AtomicWriteOptions& options = {});

// The same for a text that comes in pieces: `produce` hands every piece to the sink it is given, in order,
// so a large file is never held whole. An exception from `produce` leaves the old file as it was.
using AtomicSink = std::function<void(std::string_view)>;
void WriteFileAtomically(const std::filesystem::path& file, const std::function<void(const AtomicSink&)>& produce,
                         const AtomicWriteOptions& options = {});

// Where a write to `file` lands: every symbolic link on the last part followed, relative links read from
// the link's own folder. The result may not exist yet (a dangling link). std::system_error on a loop.
std::filesystem::path FollowLinks(const std::filesystem::path& file);

// What keeps an output file from being written at `file`, or nothing: a folder, a missing or unwritable
// folder for a new or replaced file, an unwritable FIFO or device. Links are followed.
std::optional<std::string> OutputPathProblem(const std::filesystem::path& file);

// Makes a rename or an unlink in the folder durable (std::system_error on failure).
void SyncFolder(const std::filesystem::path& folder);

// Sets the file's access and write times to `time`, on a link itself rather than its target
// (std::system_error on failure).
void SetFileTimes(const std::filesystem::path& file, DateTime time);

// Whether `name` is a temporary file WriteFileAtomically makes for a file ending in `ending`
// ("NewPlayerData.sav.tmp.Ab12Cd" for ".sav").
bool IsTemporaryFor(const std::string& name, const std::string& ending, const std::string& temporarySuffix = ".tmp");

} // namespace platform
