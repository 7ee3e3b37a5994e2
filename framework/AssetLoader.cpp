#include "framework/AssetLoader.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/media/AudioClip.h"
#include "platform/render/Texture.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/Resources.h"

#include <cstdlib>
#include <cxxabi.h>

using namespace platform;

namespace Zentrok::GameService {

namespace {

// The requested type's simple name, as the running-load record shows it.
std::string SimpleName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    std::free(demangled);
    if (auto cut = name.rfind("::"); cut != std::string::npos) {
        name = name.substr(cut + 2);
    }
    return name;
}

// A request that can only fail in this build: it ends on the next frame.
std::shared_ptr<AsyncOperation> FailingRequest() {
    return std::make_shared<AsyncOperation>();
}

template <typename Fn> void RequireCallback(const Fn& callback, const char* call) {
    if (!callback) {
        throw ArgumentError(std::string(call) + ": the callback must not be null");
    }
}

} // namespace

void AssetLoader::Record(const std::shared_ptr<AssetSchedule>& schedule, std::string typeName) {
    if (!schedule) {
        throw ArgumentError("AssetLoader: the schedule must not be null");
    }
    assetSchedules[schedule] = std::move(typeName);
}

void AssetLoader::Deliver(const std::shared_ptr<AssetSchedule>& schedule, const std::function<void()>& call) {
    // The record goes even when the callback throws, so a failed caller leaves no load behind.
    try {
        call();
    } catch (...) {
        assetSchedules.erase(schedule);
        throw;
    }
    assetSchedules.erase(schedule);
}

void AssetLoader::LoadAsset(const std::shared_ptr<AssetSchedule>& schedule, const std::type_info& type,
                            AssetFilter isType, Callback<Asset> callback) {
    RequireCallback(callback, "LoadAssetAsyncWith");
    Record(schedule, SimpleName(type));
    switch (schedule->Method()) {
    case LoadMethod::Resources:
        StartRoutine(LoadResource(schedule, std::move(isType), std::move(callback)));
        return;
    case LoadMethod::AssetBundle:
    case LoadMethod::Streaming:
        StartRoutine(LoadBundle(schedule, std::move(callback)));
        return;
    default:
        throw Error(std::string("未定義的方法: ") + ToString(schedule->Method()));
    }
}

Routine AssetLoader::LoadResource(std::shared_ptr<AssetSchedule> schedule, AssetFilter isType,
                                  Callback<Asset> callback) {
    auto request = Resources::LoadAsync(schedule->Uri());
    schedule->SetOperation(request);
    co_await request;
    std::shared_ptr<Asset> asset = request->asset;
    if (asset && !isType(*asset)) {
        asset = nullptr;
    }
    if (!asset) {
        Log::Error("Resource 對象不存在: " + schedule->Uri());
    }
    Deliver(schedule, [&] { callback(asset); });
}

Routine AssetLoader::LoadBundle(std::shared_ptr<AssetSchedule> schedule, Callback<Asset> callback) {
    auto request = FailingRequest();
    schedule->SetOperation(request);
    co_await NextFrame();
    request->Finish();
    if (schedule->Method() == LoadMethod::AssetBundle) {
        Log::Error(std::string("LoadAssetBundleAsync 錯誤\n") + NoNetworkError);
    }
    // No bundle ever arrives: the build has none.
    Log::Error("Asset Bundle 對象不存在: " + schedule->Uri());
    Deliver(schedule, [&] { callback(nullptr); });
}

template <typename T>
Routine AssetLoader::Fetch(std::shared_ptr<AssetSchedule> schedule, const char* errorHead,
                           std::function<void(T)> callback) {
    auto request = FailingRequest();
    schedule->SetOperation(request);
    co_await NextFrame();
    request->Finish();
    Log::Error(std::string(errorHead) + NoNetworkError);
    Deliver(schedule, [&] { callback(T{}); });
}

void AssetLoader::LoadStringAsyncWith(const std::shared_ptr<AssetSchedule>& schedule,
                                      std::function<void(std::string)> callback) {
    RequireCallback(callback, "LoadStringAsyncWith");
    Record(schedule, "String");
    StartRoutine(Fetch<std::string>(schedule, "LoadStringAssetAsync 錯誤\n", std::move(callback)));
}

void AssetLoader::LoadTexture2DAsyncWith(const std::shared_ptr<AssetSchedule>& schedule, Callback<Texture> callback) {
    RequireCallback(callback, "LoadTexture2DAsyncWith");
    Record(schedule, "Texture2D");
    StartRoutine(Fetch<std::shared_ptr<Texture>>(schedule, "LoadTextureAssetAsync 錯誤\n", std::move(callback)));
}

void AssetLoader::LoadAudioClipAsyncWith(const std::shared_ptr<AssetSchedule>& schedule, Callback<AudioClip> callback) {
    RequireCallback(callback, "LoadAudioClipAsyncWith");
    Record(schedule, "AudioClip");
    StartRoutine(Fetch<std::shared_ptr<AudioClip>>(schedule, "LoadAudioAssetAsync 錯誤\n", std::move(callback)));
}

void AssetLoader::OnDisable() {
    // Running loads end here and never call back.
    StopAllRoutines();
    assetSchedules.clear();
    GameServiceBase::OnDisable();
}

} // namespace Zentrok::GameService
