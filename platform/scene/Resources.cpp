#include "platform/scene/Resources.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace platform {

namespace fs = std::filesystem;

namespace {
struct ResourceState {
    std::string assetsFolder = "assets";
    std::map<std::string, std::shared_ptr<Asset>> loaded;
    std::map<std::string, Prefab::Builder> templates;
    std::set<std::string> widgetTemplates;
    std::map<std::string, nlohmann::json> manifest; // path -> entry (with "kind")
    bool manifestRead = false;
    struct Pending {
        std::shared_ptr<ResourceRequest> request;
        std::string path;
        long frame;
    };
    std::vector<Pending> pending;
};
ResourceState& S() {
    static ResourceState state;
    return state;
}
std::map<std::string, Resources::KindFactory>& Kinds() {
    static std::map<std::string, Resources::KindFactory> kinds;
    return kinds;
}

std::string LastSegment(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Resource paths name assets inside the assets folder only.
bool SafePath(const std::string& path) {
    if (path.empty() || path.front() == '/') {
        return false;
    }
    for (const auto& part : fs::path(path)) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

std::shared_ptr<Asset> ReadText(const std::string& path) {
    if (!SafePath(path)) {
        return nullptr;
    }
    static const char* extensions[] = {".json", ".txt", ".bytes", ".csv", ""};
    for (const char* ext : extensions) {
        fs::path file = fs::path(S().assetsFolder) / (path + ext);
        std::error_code ec;
        if (fs::is_regular_file(file, ec)) {
            std::ifstream in(file, std::ios::binary);
            if (!in) {
                throw DataError("cannot read text asset '" + file.string() + "'");
            }
            std::ostringstream text;
            text << in.rdbuf();
            auto asset = std::make_shared<TextAsset>(LastSegment(path), text.str());
            asset->path = path;
            return asset;
        }
    }
    return nullptr;
}

std::shared_ptr<Asset> MakeFromManifest(const std::string& path, const nlohmann::json& entry) {
    const std::string kind = entry.value("kind", "");
    auto it = Kinds().find(kind);
    std::shared_ptr<Asset> asset;
    if (it != Kinds().end()) {
        asset = it->second(path, entry);
    } else {
        asset = std::make_shared<ManifestAsset>(LastSegment(path), kind, entry);
    }
    if (asset) {
        asset->path = path;
    }
    return asset;
}
} // namespace

void Resources::SetAssetsFolder(const std::string& folder) {
    S().assetsFolder = folder;
    S().manifestRead = false;
    S().manifest.clear();
    S().loaded.clear();
}

const std::string& Resources::AssetsFolder() {
    return S().assetsFolder;
}

void Resources::RegisterTemplate(const std::string& path, Prefab::Builder builder) {
    S().templates[path] = std::move(builder);
    S().widgetTemplates.erase(path);
    S().loaded.erase(path);
}

void Resources::RegisterWidgetTemplate(const std::string& path, Prefab::Builder builder) {
    RegisterTemplate(path, std::move(builder));
    S().widgetTemplates.insert(path);
}

bool Resources::HasTemplate(const std::string& path) {
    return S().templates.contains(path);
}

void Resources::Add(const std::string& path, std::shared_ptr<Asset> asset) {
    asset->path = path;
    S().loaded[path] = std::move(asset);
}

void Resources::RegisterKind(const std::string& kind, KindFactory factory) {
    Kinds()[kind] = std::move(factory);
}

void Resources::LoadManifest() {
    auto& s = S();
    s.manifestRead = true;
    s.manifest.clear();
    fs::path file = fs::path(s.assetsFolder) / "manifest.json";
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        return;
    }
    std::ifstream in(file, std::ios::binary);
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw DataError("media manifest '" + file.string() + "' is not valid JSON: " + e.what());
    }
    if (!doc.is_object()) {
        throw DataError("media manifest '" + file.string() + "' must be an object of kinds");
    }
    // { "sprite": [ {"path": "...", ...}, ... ], "audio": [...], ... }
    for (auto& [kind, entries] : doc.items()) {
        if (!entries.is_array()) {
            throw DataError("media manifest '" + file.string() + "': \"" + kind + "\" must be an array");
        }
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const auto& entry = entries[i];
            if (!entry.is_object() || !entry.contains("path") || !entry["path"].is_string()) {
                throw DataError("media manifest '" + file.string() + "': entry " + std::to_string(i) + " of \"" + kind +
                                "\" has no text \"path\"");
            }
            nlohmann::json e = entry;
            e["kind"] = kind;
            s.manifest[entry["path"].get<std::string>()] = e;
        }
    }
}

std::vector<std::string> Resources::ManifestPaths(const std::string& kind) {
    if (!S().manifestRead) {
        LoadManifest();
    }
    std::vector<std::string> paths;
    for (const auto& [path, entry] : S().manifest) {
        if (entry.value("kind", "") == kind) {
            paths.push_back(path);
        }
    }
    return paths;
}

std::shared_ptr<Asset> Resources::MakeOfKind(const std::string& path, const nlohmann::json& entry) {
    return MakeFromManifest(path, entry);
}

std::shared_ptr<Asset> Resources::LoadAny(const std::string& path) {
    auto& s = S();
    if (auto it = s.loaded.find(path); it != s.loaded.end()) {
        return it->second;
    }
    std::shared_ptr<Asset> asset;
    if (auto t = s.templates.find(path); t != s.templates.end()) {
        auto prefab = std::make_shared<Prefab>(LastSegment(path), t->second);
        prefab->widgetRoot = s.widgetTemplates.contains(path);
        asset = prefab;
        asset->path = path;
    } else {
        if (!s.manifestRead) {
            LoadManifest();
        }
        if (auto m = s.manifest.find(path); m != s.manifest.end()) {
            asset = MakeFromManifest(path, m->second);
        } else {
            asset = ReadText(path);
        }
    }
    if (asset) {
        s.loaded[path] = asset;
    }
    return asset;
}

std::vector<std::shared_ptr<Asset>> Resources::LoadAllAny(const std::string& folder) {
    auto& s = S();
    if (!s.manifestRead) {
        LoadManifest();
    }
    std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    std::map<std::string, bool> paths;
    for (const auto& [p, b] : s.templates) {
        if (p.rfind(prefix, 0) == 0) {
            paths[p] = true;
        }
    }
    for (const auto& [p, e] : s.manifest) {
        if (p.rfind(prefix, 0) == 0) {
            paths[p] = true;
        }
    }
    for (const auto& [p, a] : s.loaded) {
        if (p.rfind(prefix, 0) == 0) {
            paths[p] = true;
        }
    }
    fs::path dir = fs::path(s.assetsFolder) / folder;
    std::error_code ec;
    if (SafePath(folder) && fs::is_directory(dir, ec)) {
        for (const auto& entry : fs::recursive_directory_iterator(dir, ec)) {
            if (entry.is_regular_file()) {
                auto rel = fs::relative(entry.path(), s.assetsFolder).replace_extension("").generic_string();
                paths[rel] = true;
            }
        }
    }
    std::vector<std::shared_ptr<Asset>> out;
    for (const auto& [p, b] : paths) {
        if (auto a = LoadAny(p)) {
            out.push_back(a);
        }
    }
    return out;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path) {
    auto request = std::make_shared<ResourceRequest>();
    S().pending.push_back({request, path, Time::frameCount});
    return request;
}

void Resources::CompleteRequests() {
    auto& pending = S().pending;
    std::vector<ResourceState::Pending> due;
    for (auto it = pending.begin(); it != pending.end();) {
        if (it->frame < Time::frameCount) {
            due.push_back(*it);
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& p : due) {
        World::Guard("resource load", [&] {
            try {
                p.request->asset = LoadAny(p.path);
            } catch (...) {
                p.request->Finish();
                throw;
            }
            p.request->Finish();
        });
    }
}

void Resources::Reset() {
    std::string folder = S().assetsFolder;
    S() = ResourceState{};
    S().assetsFolder = folder;
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    GameObject* root = nullptr;
    {
        World::ConstructionScope scope;
        root = prefab.widgetRoot ? &GameObject::CreateWith<RectTransform>(prefab.name, parent)
                                 : &GameObject::Create(prefab.name, parent);
        World::Guard("template builder", [&] { prefab.builder(*root); });
    }
    return root->IsAlive() ? root : nullptr;
}

GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Transform* parent) {
    if (!prefab) {
        throw ArgumentError("The Object you want to instantiate is null.");
    }
    return Instantiate(*prefab, parent);
}

} // namespace platform
