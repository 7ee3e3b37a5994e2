#include "platform/render/PictureLoader.h"

#include "platform/render/PngReader.h"
#include "platform/render/Texture.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace platform {

namespace {
bool Fail(std::string* reason, const std::string& why) {
    if (reason != nullptr) {
        *reason = why;
    }
    return false;
}

std::shared_ptr<RenderTexture> LoadPng(const std::string& file, std::string* reason) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Fail(reason, "cannot read '" + file + "'");
        return nullptr;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return PngReader::Decode(bytes, reason);
}

// cairo keeps premultiplied native-endian ARGB with row 0 at the top; textures keep straight RGBA
// with row 0 at the bottom.
void CopyFromCairo(cairo_surface_t* surface, RenderTexture& out) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < out.height; ++y) {
        const auto* src = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        std::uint8_t* dst = out.pixels.data() + static_cast<std::size_t>(out.height - 1 - y) * out.width * 4;
        for (int x = 0; x < out.width; ++x) {
            const std::uint32_t argb = src[x];
            const std::uint32_t a = argb >> 24;
            std::uint8_t* p = dst + static_cast<std::size_t>(x) * 4;
            if (a == 0) {
                p[0] = p[1] = p[2] = p[3] = 0;
                continue;
            }
            auto unpremultiply = [a](std::uint32_t c) { return static_cast<std::uint8_t>((c * 255 + a / 2) / a); };
            p[0] = unpremultiply((argb >> 16) & 0xFF);
            p[1] = unpremultiply((argb >> 8) & 0xFF);
            p[2] = unpremultiply(argb & 0xFF);
            p[3] = static_cast<std::uint8_t>(a);
        }
    }
}
} // namespace

std::shared_ptr<RenderTexture> PictureLoader::RasteriseSvg(const std::string& file, int width, int height,
                                                           std::string* reason) {
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        Fail(reason, "size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range");
        return nullptr;
    }
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
    if (handle == nullptr) {
        Fail(reason, "'" + file + "' is not a readable SVG: " + (error != nullptr ? error->message : "unknown error"));
        if (error != nullptr) {
            g_error_free(error);
        }
        return nullptr;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    // Drawings are made for their sprite's shape; a drawing of another shape is stretched to fill it.
    gdouble w = 0;
    gdouble h = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) && w > 0 && h > 0) {
        cairo_scale(cr, width / w, height / h);
    }
    const RsvgRectangle drawn = w > 0 && h > 0 ? RsvgRectangle{0, 0, w, h} : viewport;
    const bool ok = rsvg_handle_render_document(handle, cr, &drawn, &error) != 0;
    cairo_surface_flush(surface);
    std::shared_ptr<RenderTexture> out;
    if (ok) {
        out = std::make_shared<RenderTexture>(width, height);
        CopyFromCairo(surface, *out);
    } else {
        Fail(reason, "'" + file + "' could not be drawn: " + (error != nullptr ? error->message : "unknown error"));
    }
    if (error != nullptr) {
        g_error_free(error);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    return out;
}

std::shared_ptr<RenderTexture> PictureLoader::Load(const std::string& file, int width, int height,
                                                   std::string* reason) {
    const bool svg = file.size() > 4 && file.compare(file.size() - 4, 4, ".svg") == 0;
    return svg ? RasteriseSvg(file, width, height, reason) : LoadPng(file, reason);
}

} // namespace platform
