#pragma once
// Resources: assets by path. Templates are C++ builders registered by content; text assets are read
// from the assets folder; media (sprites, clips, videos, fonts) come from the media manifest.

#include "platform/scene/AsyncOperation.h"
#include "platform/scene/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

class GameObject;
class Transform;

// Base of every loadable asset.
class Asset : public Object {
public:
    explicit Asset(std::string n) : Object(std::move(n)) {}
    std::string path;
};

class TextAsset : public Asset {
public:
    TextAsset(std::string n, std::string content) : Asset(std::move(n)), text(std::move(content)) {}
    std::string text;
};

// A template: building it creates a fresh hierarchy.
class Prefab : public Asset {
public:
    using Builder = std::function<void(GameObject& root)>;
    Prefab(std::string n, Builder b) : Asset(std::move(n)), builder(std::move(b)) {}
    Builder builder;
    // The root is a widget (a rect transform), so the copy can stand in a layout as a page or a cell.
    bool widgetRoot = false;
};

// A manifest entry of a kind nobody registered a factory for.
class ManifestAsset : public Asset {
public:
    ManifestAsset(std::string n, std::string k, nlohmann::json d)
        : Asset(std::move(n)), kind(std::move(k)), data(std::move(d)) {}
    std::string kind;
    nlohmann::json data;
};

class ResourceRequest : public AsyncOperation {
public:
    std::shared_ptr<Asset> asset;
};

class Resources {
public:
    static void SetAssetsFolder(const std::string& folder);
    static const std::string& AssetsFolder();

    static void RegisterTemplate(const std::string& path, Prefab::Builder builder);
    // A template whose root is a widget.
    static void RegisterWidgetTemplate(const std::string& path, Prefab::Builder builder);
    static bool HasTemplate(const std::string& path);
    // Adds an asset made in code (tests, generated content).
    static void Add(const std::string& path, std::shared_ptr<Asset> asset);

    // Factories for manifest kinds ("sprite", "audio", "video", "font", ...); they stay across worlds.
    using KindFactory = std::function<std::shared_ptr<Asset>(const std::string& path, const nlohmann::json& entry)>;
    static void RegisterKind(const std::string& kind, KindFactory factory);

    // Null when nothing lies at the path or it is of another type.
    template <typename T = Asset> static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(LoadAny(path));
    }
    // Every asset of the type directly or deeper under the folder, by path.
    template <typename T = Asset> static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& a : LoadAllAny(folder)) {
            if (auto t = std::dynamic_pointer_cast<T>(a)) {
                out.push_back(t);
            }
        }
        return out;
    }
    // Completes on a later frame; `asset` is null on a miss.
    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path);

    static std::shared_ptr<Asset> LoadAny(const std::string& path);
    static std::vector<std::shared_ptr<Asset>> LoadAllAny(const std::string& folder);

    // Reads the media manifest now (throws DataError naming the file and entry when malformed).
    static void LoadManifest();
    // The media manifest's paths of one kind ("audio"), in path order.
    static std::vector<std::string> ManifestPaths(const std::string& kind);
    // A fresh asset from a manifest-style entry whose "kind" names a registered factory (an unknown
    // kind gives a ManifestAsset); asset bundles describe their contents this way.
    static std::shared_ptr<Asset> MakeOfKind(const std::string& path, const nlohmann::json& entry);

    // Frame hook: finishes the requests made before this frame.
    static void CompleteRequests();
    static void Reset();
};

// Builds a template's hierarchy under `parent` (null: a root of the active scene).
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Transform* parent = nullptr);

} // namespace platform
