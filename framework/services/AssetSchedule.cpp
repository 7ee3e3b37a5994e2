/*
 * Builds load requests through static methods that each fix a load method and fill the address and
 * asset name to suit it. A schedule carries no loading code; the operation stored in it later is
 * read just for progress.
 */
#include "framework/services/AssetSchedule.h"

#include "platform/scene/AsyncOperation.h"
#include "platform/scene/Resources.h"

#include <filesystem>

namespace Zentrok {

std::shared_ptr<AssetSchedule> AssetSchedule::BuildAssetBundleSchedule(const std::string& uri,
                                                                       const std::string& assetName) {
    // The constructor is private, so std::make_shared cannot reach it and new is used here
    // instead.
    return std::shared_ptr<AssetSchedule>(new AssetSchedule(LoadMethod::AssetBundle, uri, assetName));
}

std::shared_ptr<AssetSchedule> AssetSchedule::BuildStreamingSchedule(const std::string& uri,
                                                                     const std::string& assetName) {
    std::string path = (std::filesystem::path(StreamingAssetsPath()) / uri).string();
    return std::shared_ptr<AssetSchedule>(new AssetSchedule(LoadMethod::Streaming, path, assetName));
}

std::shared_ptr<AssetSchedule> AssetSchedule::BuildResourcesSchedule(const std::string& uri) {
    // For the path ui/icon the asset name becomes Resources.ui/icon.
    return std::shared_ptr<AssetSchedule>(new AssetSchedule(LoadMethod::Resources, uri, "Resources." + uri));
}

std::shared_ptr<AssetSchedule> AssetSchedule::BuildStringSchedule(const std::string& uri) {
    return std::shared_ptr<AssetSchedule>(new AssetSchedule(LoadMethod::String, uri, ""));
}

std::shared_ptr<AssetSchedule> AssetSchedule::BuildTextureSchedule(const std::string& uri) {
    return std::shared_ptr<AssetSchedule>(new AssetSchedule(LoadMethod::Texture, uri, ""));
}

std::shared_ptr<AssetSchedule> AssetSchedule::BuildAudioSchedule(const std::string& uri, Zentrok::AudioType type) {
    // The asset name holds the audio type's text, while the type itself is set afterwards because
    // the constructor takes no such argument.
    auto schedule = std::shared_ptr<AssetSchedule>(new AssetSchedule(LoadMethod::Audio, uri, ToString(type)));
    schedule->audioType = type;
    return schedule;
}

std::string AssetSchedule::StreamingAssetsPath() {
    return (std::filesystem::path(platform::Resources::AssetsFolder()) / "StreamingAssets").string();
}

float AssetSchedule::Progress() const {
    return operation ? operation->progress : 0.0f;
}

} // namespace Zentrok
