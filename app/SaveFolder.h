#pragma once
// SaveFolder: the game's save folder inside the data folder, made ready before the first frame. A run
// that cannot write its saves would start half-built and lose every change; it is refused instead.

#include "platform/store/FolderLock.h"

#include <filesystem>
#include <memory>

namespace runner {

class SaveFolder {
public:
    // Creates the save folder, checks that a file can be written there and that the progress record is
    // readable where it exists, locks the folder where it really is (two data folders may share it through
    // a link), then removes the temporary files killed runs left. Throws std::invalid_argument with a
    // message naming the folder or file.
    static std::unique_ptr<platform::FolderLock> Prepare(const std::filesystem::path& dataFolder);
};

} // namespace runner
