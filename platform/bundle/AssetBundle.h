#pragma once
// AssetBundle: a zip archive of asset files with a small manifest, "manifest.json", laid out like the
// media manifest: {"sprite": [{"path": "bg01", "width": 720, ...}], "audio": [{"path": "theme",
// "length": 3.5}], "text": [{"path": "intro", "file": "intro.txt"}], "texture": [{"path": "photo",
// "file": "photo.png"}]}. "path" is the asset's name in the bundle; "text" and "texture" entries read
// their file from the archive, the other kinds are made by the media manifest's factories.
//
// Nothing in a bundle runs: it holds data only, and every entry is read with a size limit.

#include "platform/scene/Resources.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct zip;

namespace platform {

class AssetBundle final : public Asset {
public:
    static constexpr const char* ManifestName = "manifest.json";
    // A file inside a bundle larger than this is refused.
    static constexpr std::size_t MaxEntryBytes = 64u << 20;

    ~AssetBundle() override;
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // Opens the archive; null with `reason` when the bytes are not a bundle (not a zip, no manifest,
    // a manifest that is not the layout above).
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<std::uint8_t> bytes, const std::string& name,
                                                       std::string* reason = nullptr);

    // The names the manifest lists, in name order.
    std::vector<std::string> GetAllAssetNames() const;
    // A fresh asset of that name; null when the bundle has none, or (with `reason`) when its file is
    // missing or damaged. Null after Unload.
    std::shared_ptr<Asset> LoadAsset(const std::string& assetName, std::string* reason = nullptr);
    // Lets go of the archive. Assets already loaded are independent copies, so they stay usable
    // whatever `unloadAllLoadedObjects` says.
    void Unload(bool unloadAllLoadedObjects);

private:
    explicit AssetBundle(std::string n) : Asset(std::move(n)) {}
    bool ReadEntry(const std::string& file, std::vector<std::uint8_t>& out, std::string& reason) const;

    std::vector<std::uint8_t> bytes;
    zip* archive = nullptr;
    std::map<std::string, nlohmann::json> entries; // name -> entry (with "kind")
};

} // namespace platform
