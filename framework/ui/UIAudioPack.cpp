/*
 * Passes the full key table to the base class's InitBundle.
 */
#include "framework/ui/UIAudioPack.h"

#include <iterator>

namespace Zentrok {

void UIAudioPack::SetUp() {
    InitBundle({std::begin(AllUISoundEffects), std::end(AllUISoundEffects)});
}

} // namespace Zentrok
