#pragma once
// PictureLoader: turns a picture file into the engine's pixels. SVG drawings are rasterised with
// librsvg and cairo at the size asked for, so one drawing serves every size; PNG files are decoded
// as they are.

#include <memory>
#include <string>

namespace platform {

class RenderTexture;

class PictureLoader {
public:
    // The picture (row 0 at the bottom, straight alpha), or null with `reason` saying what failed.
    static std::shared_ptr<RenderTexture> Load(const std::string& file, int width, int height,
                                               std::string* reason = nullptr);
    static std::shared_ptr<RenderTexture> RasteriseSvg(const std::string& file, int width, int height,
                                                       std::string* reason = nullptr);
};

} // namespace platform
