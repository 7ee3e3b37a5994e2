#include "platform/render/PngWriter.h"

#include "platform/render/Texture.h"
#include "platform/store/AtomicFile.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <system_error>

namespace platform {

namespace {
struct Sink {
    std::vector<std::uint8_t>* bytes;
    char error[256];
};

void OnError(png_structp png, png_const_charp message) {
    auto* sink = static_cast<Sink*>(png_get_error_ptr(png));
    std::snprintf(sink->error, sizeof sink->error, "%s", message);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void OnWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* sink = static_cast<Sink*>(png_get_io_ptr(png));
    sink->bytes->insert(sink->bytes->end(), data, data + length);
}

void OnFlush(png_structp) {}

// Plain C-style body: libpng reports errors by longjmp, which must not cross C++ destructors.
bool EncodeRows(png_bytep* rows, int width, int height, Sink* sink) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, sink, OnError, OnWarning);
    if (png == nullptr) {
        std::snprintf(sink->error, sizeof sink->error, "cannot start the PNG encoder");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
        if (sink->error[0] == '\0') {
            std::snprintf(sink->error, sizeof sink->error, "cannot start the PNG encoder");
        }
        return false;
    }
    png_set_write_fn(png, sink, OnWrite, OnFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 3);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
} // namespace

std::vector<std::uint8_t> PngWriter::Encode(const RenderTexture& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        throw ImageWriteError("cannot encode a " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                              " image with " + std::to_string(image.pixels.size()) + " bytes of pixels");
    }
    // Texture row 0 is the bottom; PNG rows run top to bottom.
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
    auto* base = const_cast<std::uint8_t*>(image.pixels.data());
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        rows[static_cast<std::size_t>(y)] = base + static_cast<std::size_t>(image.height - 1 - y) * stride;
    }
    std::vector<std::uint8_t> bytes;
    Sink sink{&bytes, {}};
    if (!EncodeRows(rows.data(), image.width, image.height, &sink)) {
        throw ImageWriteError(std::string("PNG encoding failed: ") + sink.error);
    }
    return bytes;
}

void PngWriter::Write(const std::string& path, const RenderTexture& image) {
    const auto bytes = Encode(image);
    AtomicWriteOptions options;
    options.createFolders = false;
    options.temporarySuffix = ".part";
    options.specialFilesInPlace = true;
    try {
        WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), options);
    } catch (const std::system_error& error) {
        throw ImageWriteError("cannot write PNG '" + path + "': " + error.code().message());
    }
}

} // namespace platform
