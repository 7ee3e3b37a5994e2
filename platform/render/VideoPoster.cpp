/*
 * Paints a still poster with a progress bar in place of video frames. Paint asks Poster for a
 * picture of the target's exact size and, if there is none, returns false with the target
 * untouched. Posters stay in a static map, so repeated calls at one size decode the file once.
 */
#include "platform/render/VideoPoster.h"

#include "platform/core/Log.h"
#include "platform/render/PictureLoader.h"
#include "platform/render/Rasteriser.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <tuple>

namespace platform {

namespace {
// Posters by file and size; a file that failed once is not tried again.
std::shared_ptr<RenderTexture> Poster(const std::string& videoPath, int width, int height) {
    static std::map<std::tuple<std::string, int, int>, std::shared_ptr<RenderTexture>> posters;
    if (videoPath.empty() || videoPath.find("..") != std::string::npos || videoPath.front() == '/') {
        return nullptr;
    }
    const std::string stem = Sprite::ArtStem(Resources::AssetsFolder(), videoPath);
    const auto key = std::make_tuple(stem, width, height);
    if (auto it = posters.find(key); it != posters.end()) {
        return it->second;
    }
    std::shared_ptr<RenderTexture> poster;
    for (const char* ext : {".svg", ".png"}) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(stem + ext, ec)) {
            std::string reason;
            poster = PictureLoader::Load(stem + ext, width, height, &reason);
            if (!poster) {
                Log::Warning("video '" + videoPath + "': " + reason + "; it shows its flat colour");
            }
            // The first file found settles it: if the .svg fails to load, the .png is not tried.
            break;
        }
    }
    // A null result is stored too, which is what stops a second attempt and a second warning.
    return posters[key] = poster;
}
} // namespace

bool VideoPoster::Paint(RenderTexture& target, const std::string& videoPath, float progress) {
    const auto poster = Poster(videoPath, target.width, target.height);
    if (!poster) {
        return false;
    }
    const Rect whole{0, 0, static_cast<float>(target.width), static_cast<float>(target.height)};
    // Clearing first keeps the previous frame from showing through transparent parts of the
    // poster.
    target.Clear(Color::black());
    Rasteriser::DrawPicture(target, whole, *poster, {0, 0, 1, 1}, Color::white(), false, false, whole);
    // On a 1000 by 1000 target the bar is 12 high, starts 24 up, and runs 880 wide between margins
    // of 60; progress 0.25 fills 220. Small targets still get 2 pixels.
    const float bar = std::max(2.0f, static_cast<float>(target.height) * 0.012f);
    const float margin = static_cast<float>(target.width) * 0.06f;
    const float length = static_cast<float>(target.width) - 2 * margin;
    Rasteriser::FillRect(target, {margin, bar * 2, length, bar}, Color(0, 0, 0, 0.45f));
    Rasteriser::FillRect(target, {margin, bar * 2, length * std::clamp(progress, 0.0f, 1.0f), bar},
                         Color(1, 0.85f, 0.3f, 1));
    return true;
}

} // namespace platform
