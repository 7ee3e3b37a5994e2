#include "platform/render/PngReader.h"

#include "platform/render/Texture.h"

#include <png.h>

#include <cstring>

namespace platform {

namespace {
std::shared_ptr<RenderTexture> Refuse(std::string* reason, const std::string& why) {
    if (reason != nullptr) {
        *reason = why;
    }
    return nullptr;
}
} // namespace

std::shared_ptr<RenderTexture> PngReader::Decode(const std::vector<std::uint8_t>& bytes, std::string* reason) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (bytes.empty() || png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        const std::string why = bytes.empty() ? "no bytes" : image.message;
        png_image_free(&image);
        return Refuse(reason, "not a PNG image: " + why);
    }
    if (image.width == 0 || image.height == 0 || static_cast<std::uint64_t>(image.width) * image.height > MaxPixels) {
        const std::string size = std::to_string(image.width) + "x" + std::to_string(image.height);
        png_image_free(&image);
        return Refuse(reason, "a PNG image of " + size + " pixels is too large");
    }
    image.format = PNG_FORMAT_RGBA;
    auto texture = std::make_shared<RenderTexture>(static_cast<int>(image.width), static_cast<int>(image.height));
    // A negative stride stores the rows bottom-up.
    const auto stride = static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    if (png_image_finish_read(&image, nullptr, texture->pixels.data(), -stride, nullptr) == 0) {
        const std::string why = image.message;
        png_image_free(&image);
        return Refuse(reason, "a damaged PNG image: " + why);
    }
    return texture;
}

} // namespace platform
