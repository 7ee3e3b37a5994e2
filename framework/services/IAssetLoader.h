#pragma once
// IAssetLoader: loads assets asynchronously by schedule and hands each to a callback on a later frame,
// never inside the call. Nothing is cached: every request loads anew and the caller keeps what it gets.
//   loader.LoadAssetAsyncWith<platform::Sprite>(AssetSchedule::BuildResourcesSchedule("Story/BG/bg01"),
//                                              [this](std::shared_ptr<platform::Sprite> sprite) { ... });

#include "framework/services/AssetSchedule.h"
#include "framework/services/IService.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

namespace platform {
class Asset;
class AudioClip;
class Texture;
} // namespace platform

namespace Zentrok {

class IAssetLoader : public IService {
public:
    static constexpr const char* ClassName = "IAssetLoader";

    template <typename T> using Callback = std::function<void(std::shared_ptr<T>)>;

    // Resources, AssetBundle and Streaming schedules: the asset as a T, or null (with an error line) when
    // nothing of that type is found. Any other method throws "未定義的方法: " + the method's name.
    template <typename T>
    void LoadAssetAsyncWith(const std::shared_ptr<AssetSchedule>& schedule, Callback<T> callback) {
        AssetFilter isT = [](const platform::Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; };
        Callback<platform::Asset> forward;
        if (callback) {
            forward = [callback = std::move(callback)](std::shared_ptr<platform::Asset> asset) {
                callback(std::dynamic_pointer_cast<T>(std::move(asset)));
            };
        }
        LoadAsset(schedule, typeid(T), std::move(isT), std::move(forward));
    }

    // Fetches by address (the schedule's method is not looked at).
    virtual void LoadStringAsyncWith(const std::shared_ptr<AssetSchedule>& schedule,
                                     std::function<void(std::string)> callback) = 0;
    virtual void LoadTexture2DAsyncWith(const std::shared_ptr<AssetSchedule>& schedule,
                                        Callback<platform::Texture> callback) = 0;
    virtual void LoadAudioClipAsyncWith(const std::shared_ptr<AssetSchedule>& schedule,
                                        Callback<platform::AudioClip> callback) = 0;

protected:
    using AssetFilter = std::function<bool(const platform::Asset&)>;
    virtual void LoadAsset(const std::shared_ptr<AssetSchedule>& schedule, const std::type_info& type,
                           AssetFilter isType, Callback<platform::Asset> callback) = 0;
};

} // namespace Zentrok
