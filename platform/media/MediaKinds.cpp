#include "platform/media/MediaKinds.h"

#include "platform/core/Errors.h"
#include "platform/media/AudioClip.h"
#include "platform/media/VideoClip.h"

#include <cmath>

namespace platform {

namespace {
std::string NameOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

double LengthOf(const char* kind, const std::string& path, const nlohmann::json& entry) {
    const auto it = entry.find("length");
    if (it == entry.end() || !it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0) {
        throw DataError(std::string(kind) + " '" + path + "' needs \"length\": seconds, 0 or more");
    }
    return it->get<double>();
}

int Pixels(const std::string& path, const nlohmann::json& entry, const char* key) {
    const auto it = entry.find(key);
    if (it == entry.end()) {
        return 0;
    }
    if (!it->is_number_integer() || it->get<long long>() <= 0 || it->get<long long>() > 16384) {
        throw DataError("video '" + path + "': \"" + key + "\" must be a whole number of pixels above 0");
    }
    return it->get<int>();
}
} // namespace

void RegisterMediaKinds() {
    Resources::RegisterKind("audio", [](const std::string& path, const nlohmann::json& entry) {
        return std::make_shared<AudioClip>(NameOf(path), LengthOf("audio", path, entry));
    });
    Resources::RegisterKind("video", [](const std::string& path, const nlohmann::json& entry) {
        auto clip = std::make_shared<VideoClip>(NameOf(path), LengthOf("video", path, entry));
        clip->width = Pixels(path, entry, "width");
        clip->height = Pixels(path, entry, "height");
        clip->tint = VideoClip::TintFor(path);
        return clip;
    });
}

} // namespace platform
