/*
 * Folds the layer into 0 to 31 before shifting; 33 tests bit 1.
 */
#include "framework/util/LayerMaskExt.h"

namespace Zentrok {

bool LayerMaskExt::ContainsLayer(int layers, int layer) {
    const int bit = ((layer % 32) + 32) % 32;
    return (static_cast<unsigned>(layers) & (1u << bit)) != 0;
}

} // namespace Zentrok
