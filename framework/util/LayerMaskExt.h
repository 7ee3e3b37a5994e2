#pragma once
// LayerMaskExt: whether a layer mask holds a layer.

namespace Zentrok {

class LayerMaskExt {
public:
    // Bit (layer modulo 32) of the mask; a negative layer wraps as a shift count does (-1 is bit 31).
    static bool ContainsLayer(int layers, int layer);
};

} // namespace Zentrok
