#pragma once
// PngReader: decodes PNG bytes into an RGBA render texture (row 0 at the bottom, as textures keep it).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class RenderTexture;

class PngReader {
public:
    // Pictures beyond this many pixels are refused: a small file can claim a huge image.
    static constexpr std::uint64_t MaxPixels = 8192ull * 8192ull;

    // The picture, or null with `reason` saying why the bytes are not a usable PNG.
    static std::shared_ptr<RenderTexture> Decode(const std::vector<std::uint8_t>& bytes, std::string* reason = nullptr);
};

} // namespace platform
