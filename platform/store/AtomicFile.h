#pragma once
// AtomicFile: writes a whole file so that a reader, or a crash at any point, sees either the old file
// or the new one: a temporary file beside it, flushed, renamed over it, the folder synced.

#include "platform/core/Clock.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct AtomicWriteOptions {
    // Stamped on the file before it appears (saves take it from the injectable clock).
    std::optional<DateTime> modified;
    bool createFolders = true;
    // The temporary file is the target's name plus this; it is removed when the write fails.
    std::string temporarySuffix = ".tmp";
};

// Throws std::system_error naming the step that failed, with the system's reason.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         const AtomicWriteOptions& options = {});

// Makes a rename or an unlink in the folder durable (std::system_error on failure).
void SyncFolder(const std::filesystem::path& folder);

} // namespace platform
