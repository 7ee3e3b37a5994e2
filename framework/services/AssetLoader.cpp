/*
 * Turns load requests into coroutines on this component and reports each result through a
 * callback. A request passes three steps: the callback is checked, the schedule is recorded as
 * running, and a routine is started that stores its operation in the schedule, waits, converts the
 * result and hands it over through Deliver. Resources and bundles have routines of their own,
 * while text, pictures and sounds share the Fetch template and differ in the converter passed to
 * it. A failed load is logged and still calls back, with a null pointer for assets, pictures and
 * sounds.
 */
#include "framework/services/AssetLoader.h"

#include "platform/bundle/AssetBundle.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/media/AudioClip.h"
#include "platform/net/WebRequest.h"
#include "platform/render/PngReader.h"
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
    // __cxa_demangle allocates its result with malloc, so it must be released with free, which
    // also accepts null.
    std::free(demangled);
    if (auto cut = name.rfind("::"); cut != std::string::npos) {
        name = name.substr(cut + 2);
    }
    return name;
}

// The last part of an address's path, without query, fragment or extension ("bgm01" for
// "http://host/Audio/bgm01.ogg?v=2").
std::string FileStem(const std::string& uri) {
    // Query and fragment go first, since either may hold a slash or a dot that would mislead the
    // searches below.
    std::string path = uri.substr(0, uri.find_first_of("?#"));
    if (auto slash = path.find_last_of('/'); slash != std::string::npos) {
        path = path.substr(slash + 1);
    }
    // A dot at position 0 is kept, so a name such as .ogg does not become empty.
    if (auto dot = path.find_last_of('.'); dot != std::string::npos && dot > 0) {
        path = path.substr(0, dot);
    }
    return path;
}

std::string Text(const AssetSchedule&, const WebRequest& request) {
    return request.text();
}

std::shared_ptr<Texture> Picture(const AssetSchedule& schedule, const WebRequest& request) {
    if (request.networkError()) {
        return nullptr;
    }
    std::string reason;
    auto picture = PngReader::Decode(request.data(), &reason);
    // Data that arrived but cannot be decoded gives a warning with the decoder's reason and a null
    // picture; network errors are logged by Fetch already.
    if (!picture) {
        Log::Warning("LoadTexture2DAsyncWith: " + schedule.Uri() + " gave " + reason);
        return nullptr;
    }
    picture->name = FileStem(schedule.Uri());
    return picture;
}

// Sounds are timed state here: a fetched sound is a clip with the length the media manifest gives
// the sound of that name.
std::shared_ptr<AudioClip> Sound(const AssetSchedule& schedule, const WebRequest& request) {
    if (request.networkError()) {
        return nullptr;
    }
    const std::string name = FileStem(schedule.Uri());
    for (const std::string& path : Resources::ManifestPaths("audio")) {
        // The slash makes the match cover a whole path part: bgm01 matches Music/bgm01 but not
        // Music/oldbgm01.
        if (path == name || path.ends_with("/" + name)) {
            if (auto known = Resources::Load<AudioClip>(path)) {
                return std::make_shared<AudioClip>(name, known->length);
            }
        }
    }
    Log::Warning("LoadAudioClipAsyncWith: the media manifest gives no length for the sound \"" + name + "\" of " +
                 schedule.Uri());
    return nullptr;
}

// Runs before Record, so a missing callback throws to the caller and leaves no entry behind.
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
    // The map is keyed by pointer, so recording the same schedule again only replaces its type
    // name.
    assetSchedules[schedule] = std::move(typeName);
}

// The call runs before Deliver returns, which is why the routines may pass lambdas that capture
// their locals by reference.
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

// Parameters are taken by value because the coroutine outlives the call that starts it; references
// could dangle after the first wait.
Routine AssetLoader::LoadResource(std::shared_ptr<AssetSchedule> schedule, AssetFilter isType,
                                  Callback<Asset> callback) {
    auto request = Resources::LoadAsync(schedule->Uri());
    schedule->SetOperation(request);
    co_await request;
    std::shared_ptr<Asset> asset = request->asset;
    // An asset the filter rejects is treated like a missing one: logged, then delivered as null.
    if (asset && !isType(*asset)) {
        asset = nullptr;
    }
    if (!asset) {
        Log::Error("Resource 對象不存在: " + schedule->Uri());
    }
    Deliver(schedule, [&] { callback(asset); });
}

Routine AssetLoader::LoadBundle(std::shared_ptr<AssetSchedule> schedule, Callback<Asset> callback) {
    const bool download = schedule->Method() == LoadMethod::AssetBundle;
    auto request = download ? WebRequest::Get(schedule->Uri(), requestTimeout) : WebRequest::ReadFile(schedule->Uri());
    schedule->SetOperation(request);
    co_await request;
    if (download && request->networkError()) {
        Log::Error("LoadAssetBundleAsync 錯誤\n" + request->error());
    }
    std::shared_ptr<AssetBundle> bundle;
    // Starts as the request's error and is then passed to the bundle reader, so one string serves
    // both kinds of failure in the warning below.
    std::string reason = request->error();
    if (!request->networkError()) {
        bundle = AssetBundle::LoadFromMemory(request->data(), FileStem(schedule->Uri()), &reason);
    }
    request->Dispose();

    if (!bundle) {
        // A failed download was logged above with its error; a file that could not be read, or
        // data that gives no bundle, is reported here.
        if (!download || !request->networkError()) {
            Log::Warning("AssetLoader: " + schedule->Uri() + ": " + reason);
        }
        Log::Error("Asset Bundle 對象不存在: " + schedule->Uri());
        Deliver(schedule, [&] { callback(nullptr); });
        co_return;
    }
    std::shared_ptr<Asset> asset = bundle->LoadAsset(schedule->AssetName(), &reason);
    if (!asset) {
        Log::Error("Asset 對象不存在: " + schedule->AssetName());
    }
    // The asset is a copy of its own: it outlives the bundle.
    bundle->Unload(false);
    Deliver(schedule, [&] { callback(asset); });
}

template <typename T>
Routine AssetLoader::Fetch(std::shared_ptr<AssetSchedule> schedule, const char* errorHead,
                           std::function<T(const AssetSchedule&, const WebRequest&)> convert,
                           std::function<void(T)> callback) {
    auto request = WebRequest::Get(schedule->Uri(), requestTimeout);
    schedule->SetOperation(request);
    co_await request;
    if (request->networkError()) {
        Log::Error(std::string(errorHead) + request->error());
    }
    // The converter runs even after a network error, and must come before Dispose because it reads
    // the request.
    T content = convert(*schedule, *request);
    request->Dispose();
    Deliver(schedule, [&] { callback(std::move(content)); });
}

void AssetLoader::LoadStringAsyncWith(const std::shared_ptr<AssetSchedule>& schedule,
                                      std::function<void(std::string)> callback) {
    RequireCallback(callback, "LoadStringAsyncWith");
    Record(schedule, "String");
    StartRoutine(Fetch<std::string>(schedule, "LoadStringAssetAsync 錯誤\n", Text, std::move(callback)));
}

void AssetLoader::LoadTexture2DAsyncWith(const std::shared_ptr<AssetSchedule>& schedule, Callback<Texture> callback) {
    RequireCallback(callback, "LoadTexture2DAsyncWith");
    Record(schedule, "Texture2D");
    StartRoutine(
        Fetch<std::shared_ptr<Texture>>(schedule, "LoadTextureAssetAsync 錯誤\n", Picture, std::move(callback)));
}

void AssetLoader::LoadAudioClipAsyncWith(const std::shared_ptr<AssetSchedule>& schedule, Callback<AudioClip> callback) {
    RequireCallback(callback, "LoadAudioClipAsyncWith");
    Record(schedule, "AudioClip");
    StartRoutine(Fetch<std::shared_ptr<AudioClip>>(schedule, "LoadAudioAssetAsync 錯誤\n", Sound, std::move(callback)));
}

void AssetLoader::OnDisable() {
    // Running loads end here and never call back.
    StopAllRoutines();
    // The stopped routines never reach Deliver, so their records must be dropped here or
    // RunningSchedules would go on listing them.
    assetSchedules.clear();
    GameServiceBase::OnDisable();
}

} // namespace Zentrok::GameService
