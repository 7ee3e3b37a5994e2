#pragma once
// AssetSchedule: one load request, made only by the static builders and read-only to callers. The
// loader keeps schedules by identity, so they travel as shared pointers.

#include "framework/services/LoadMethod.h"

#include <memory>
#include <string>

namespace platform {
class AsyncOperation;
}

namespace Zentrok {

class AssetSchedule {
public:
    static std::shared_ptr<AssetSchedule> BuildAssetBundleSchedule(const std::string& uri,
                                                                   const std::string& assetName);
    // `uri` under the build's streaming-assets folder.
    static std::shared_ptr<AssetSchedule> BuildStreamingSchedule(const std::string& uri, const std::string& assetName);
    // A resource path; the asset name is "Resources." + path.
    static std::shared_ptr<AssetSchedule> BuildResourcesSchedule(const std::string& uri);
    static std::shared_ptr<AssetSchedule> BuildStringSchedule(const std::string& uri);
    static std::shared_ptr<AssetSchedule> BuildTextureSchedule(const std::string& uri);
    static std::shared_ptr<AssetSchedule> BuildAudioSchedule(const std::string& uri, AudioType audioType);

    // The folder streaming schedules are relative to.
    static std::string StreamingAssetsPath();

    LoadMethod Method() const { return method; }
    const std::string& Uri() const { return uri; }
    const std::string& AssetName() const { return assetName; }
    Zentrok::AudioType AudioType() const { return audioType; }
    // The running load's progress (0 to 1); 0 before it has started.
    float Progress() const;

    // The loader stores the running operation here.
    void SetOperation(std::shared_ptr<platform::AsyncOperation> value) { operation = std::move(value); }

private:
    AssetSchedule(LoadMethod m, std::string u, std::string name)
        : method(m), uri(std::move(u)), assetName(std::move(name)) {}

    LoadMethod method = LoadMethod::None;
    std::string uri;
    std::string assetName;
    Zentrok::AudioType audioType = Zentrok::AudioType::UNKNOWN;
    std::shared_ptr<platform::AsyncOperation> operation;
};

} // namespace Zentrok
