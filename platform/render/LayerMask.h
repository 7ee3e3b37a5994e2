#pragma once
// LayerMask: one bit per object layer (0..31), as culling and event masks use them.

namespace platform {

struct LayerMask {
    static constexpr int Everything = ~0;
    static constexpr int Nothing = 0;
    static constexpr int Bit(int layer) { return layer >= 0 && layer < 32 ? static_cast<int>(1u << layer) : 0; }
    static constexpr bool Contains(int mask, int layer) { return (mask & Bit(layer)) != 0; }
};

} // namespace platform
