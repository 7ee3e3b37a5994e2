#include "framework/objects/RenameTool.h"

#include "platform/core/Format.h"
#include "platform/scene/GameObject.h"

using namespace platform;

namespace Zentrok {

void RenameTool::RenameChilds() {
    const std::string pattern = prefix + newName + suffix;
    Transform& parent = transform();
    for (int i = 0; i < parent.childCount(); ++i) {
        // The flag's sense is the stored tool's: set, the numbers start at 0.
        const int number = startFromOne ? i : i + 1;
        parent.GetChild(i)->gameObject().name = isSirailNum ? Format(pattern, number) : pattern;
    }
}

} // namespace Zentrok
