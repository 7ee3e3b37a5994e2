#pragma once
// PngWriter: encodes a render texture as an 8-bit RGBA PNG (top row first, as image files expect).

#include "platform/core/Errors.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class RenderTexture;

// Writing an image failed (the message names the file and the reason).
class ImageWriteError : public Error {
public:
    using Error::Error;
};

class PngWriter {
public:
    static std::vector<std::uint8_t> Encode(const RenderTexture& image);
    // Writes the whole file or throws ImageWriteError; a failed write leaves no partial file behind.
    static void Write(const std::string& path, const RenderTexture& image);
};

} // namespace platform
