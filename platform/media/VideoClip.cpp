#include "platform/media/VideoClip.h"

#include <cstdint>

namespace platform {

Color VideoClip::TintFor(const std::string& path) {
    std::uint32_t h = 2166136261u; // FNV-1a
    for (unsigned char c : path) {
        h = (h ^ c) * 16777619u;
    }
    auto channel = [&](int shift) { return 0.25f + static_cast<float>((h >> shift) & 0xFF) / 255.0f * 0.6f; };
    return {channel(0), channel(8), channel(16), 1};
}

} // namespace platform
