#include "core/shell/GameConst.h"

#include "platform/store/SaveStore.h"

std::string GameConst::SaveFile(const std::string& path) {
    return path + platform::SaveStore::Extension;
}
