#pragma once
// AssetLoader: the framework service behind IAssetLoader. Each request records its schedule, runs as a
// routine on this component and calls back on a later frame; the schedule is dropped once the callback
// has returned. Disabling the loader stops the running loads: their callbacks never run.
//
// Bundles (zip archives with a manifest, see platform/bundle/AssetBundle.h) come by download (AssetBundle)
// or from a file under the streaming-assets folder (Streaming); text, PNG pictures and sounds are fetched
// by address. Downloads and file reads run on a worker thread and come back on the main thread on a
// later frame, each bounded by `requestTimeout`.

#include "framework/services/GameServiceBase.h"
#include "framework/services/IAssetLoader.h"

#include <map>
#include <memory>
#include <string>

namespace platform {
class WebRequest;
}

namespace Zentrok::GameService {

class AssetLoader final : public GameServiceBase, public IAssetLoader {
public:
    static constexpr const char* ClassName = "AssetLoader";

    // Seconds a download may take in all before it fails as a network error (set per template).
    double requestTimeout = 30;

    ServiceKey ServiceId() const override { return ServiceKey::Of<IAssetLoader>(); }

    void LoadStringAsyncWith(const std::shared_ptr<AssetSchedule>& schedule,
                             std::function<void(std::string)> callback) override;
    void LoadTexture2DAsyncWith(const std::shared_ptr<AssetSchedule>& schedule,
                                Callback<platform::Texture> callback) override;
    void LoadAudioClipAsyncWith(const std::shared_ptr<AssetSchedule>& schedule,
                                Callback<platform::AudioClip> callback) override;

    void OnDisable() override;

    // The schedules whose loads are running, with the simple name of the type each asked for.
    const std::map<std::shared_ptr<AssetSchedule>, std::string>& RunningSchedules() const { return assetSchedules; }

protected:
    void LoadAsset(const std::shared_ptr<AssetSchedule>& schedule, const std::type_info& type, AssetFilter isType,
                   Callback<platform::Asset> callback) override;

private:
    void Record(const std::shared_ptr<AssetSchedule>& schedule, std::string typeName);
    void Deliver(const std::shared_ptr<AssetSchedule>& schedule, const std::function<void()>& call);
    platform::Routine LoadResource(std::shared_ptr<AssetSchedule> schedule, AssetFilter isType,
                                   Callback<platform::Asset> callback);
    platform::Routine LoadBundle(std::shared_ptr<AssetSchedule> schedule, Callback<platform::Asset> callback);
    template <typename T>
    platform::Routine Fetch(std::shared_ptr<AssetSchedule> schedule, const char* errorHead,
                            std::function<T(const AssetSchedule&, const platform::WebRequest&)> convert,
                            std::function<void(T)> callback);

    std::map<std::shared_ptr<AssetSchedule>, std::string> assetSchedules;
};

} // namespace Zentrok::GameService
