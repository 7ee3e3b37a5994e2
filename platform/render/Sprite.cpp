#include "platform/render/Sprite.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/render/PictureLoader.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace platform {

namespace {
Color ParseColor(const std::string& path, const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        throw DataError("sprite '" + path + "': color must be #RRGGBB or #RRGGBBAA, got \"" + text + "\"");
    }
    auto channel = [&](std::size_t at) {
        char* end = nullptr;
        std::string part = text.substr(at, 2);
        long v = std::strtol(part.c_str(), &end, 16);
        if (end == nullptr || *end != '\0') {
            throw DataError("sprite '" + path + "': bad colour \"" + text + "\"");
        }
        return static_cast<float>(v) / 255.0f;
    };
    return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
}

float Number(const std::string& path, const nlohmann::json& entry, const char* key, float fallback) {
    if (!entry.contains(key)) {
        return fallback;
    }
    if (!entry[key].is_number()) {
        throw DataError("sprite '" + path + "': \"" + key + "\" must be a number");
    }
    return entry[key].get<float>();
}

std::string FindPicture(const std::string& path) {
    const std::string stem = Sprite::ArtStem(Resources::AssetsFolder(), path);
    for (const char* ext : {".svg", ".png"}) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(stem + ext, ec)) {
            return stem + ext;
        }
    }
    return "";
}
} // namespace

std::string Sprite::ArtStem(const std::string& assetsFolder, const std::string& path) {
    return (std::filesystem::path(assetsFolder) / "art" / path).string();
}

std::shared_ptr<RenderTexture> Sprite::Picture() const {
    if (auto runtime = std::dynamic_pointer_cast<RenderTexture>(texture)) {
        return runtime;
    }
    if (!pictureTried_ && !pictureFile.empty()) {
        pictureTried_ = true;
        std::string reason;
        picture_ = PictureLoader::Load(pictureFile, static_cast<int>(std::lround(size.x)),
                                       static_cast<int>(std::lround(size.y)), &reason);
        while (!reason.empty() && std::isspace(static_cast<unsigned char>(reason.back()))) {
            reason.pop_back();
        }
        if (!picture_) {
            Log::Warning("sprite '" + path + "': " + reason + "; it shows its manifest colour");
        }
    }
    return picture_;
}

void Sprite::RegisterKind() {
    Resources::RegisterKind("sprite", [](const std::string& path, const nlohmann::json& entry) {
        auto slash = path.find_last_of('/');
        auto sprite = std::make_shared<Sprite>(slash == std::string::npos ? path : path.substr(slash + 1));
        sprite->size = {Number(path, entry, "width", 100), Number(path, entry, "height", 100)};
        sprite->pixelsPerUnit = Number(path, entry, "pixelsPerUnit", 100);
        if (sprite->pixelsPerUnit <= 0) {
            throw DataError("sprite '" + path + "': \"pixelsPerUnit\" must be above 0");
        }
        if (entry.contains("pivot")) {
            const auto& p = entry["pivot"];
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
                throw DataError("sprite '" + path + "': \"pivot\" must be [x, y]");
            }
            sprite->pivot = {p[0].get<float>(), p[1].get<float>()};
        }
        if (entry.contains("color")) {
            if (!entry["color"].is_string()) {
                throw DataError("sprite '" + path + "': \"color\" must be text");
            }
            sprite->tint = ParseColor(path, entry["color"].get<std::string>());
        }
        // Resource paths never leave the assets folder, so a manifest path cannot point the loader elsewhere.
        const bool safe = path.find("..") == std::string::npos && !path.empty() && path.front() != '/';
        sprite->pictureFile = safe ? FindPicture(path) : "";
        if (sprite->pictureFile.empty()) {
            Log::Warning("sprite '" + path + "' has no picture (art/" + path +
                         ".svg or .png); it shows its manifest colour");
        }
        return sprite;
    });
}

} // namespace platform
