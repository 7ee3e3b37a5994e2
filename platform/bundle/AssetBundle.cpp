#include "platform/bundle/AssetBundle.h"

#include "platform/render/PngReader.h"
#include "platform/render/Texture.h"

#include <zip.h>

namespace platform {

namespace {
std::shared_ptr<AssetBundle> Refuse(std::string* reason, const std::string& why) {
    if (reason != nullptr) {
        *reason = why;
    }
    return nullptr;
}

// The manifest's entries by name, or a reason it is not a bundle manifest.
bool ReadManifest(const std::string& text, std::map<std::string, nlohmann::json>& entries, std::string& reason) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        reason = std::string(AssetBundle::ManifestName) + " is not a JSON object of kinds";
        return false;
    }
    for (const auto& [kind, list] : doc.items()) {
        if (!list.is_array()) {
            reason = std::string(AssetBundle::ManifestName) + ": \"" + kind + "\" must be an array";
            return false;
        }
        for (const auto& entry : list) {
            if (!entry.is_object() || !entry.contains("path") || !entry["path"].is_string()) {
                reason = std::string(AssetBundle::ManifestName) + ": an entry of \"" + kind + "\" has no text \"path\"";
                return false;
            }
            const bool needsFile = kind == "text" || kind == "texture";
            if (needsFile && !(entry.contains("file") && entry["file"].is_string())) {
                reason = std::string(AssetBundle::ManifestName) + ": \"" + entry["path"].get<std::string>() +
                         "\" names no text \"file\"";
                return false;
            }
            nlohmann::json withKind = entry;
            withKind["kind"] = kind;
            entries[entry["path"].get<std::string>()] = std::move(withKind);
        }
    }
    return true;
}
} // namespace

AssetBundle::~AssetBundle() {
    Unload(false);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<std::uint8_t> data, const std::string& name,
                                                         std::string* reason) {
    std::shared_ptr<AssetBundle> bundle(new AssetBundle(name));
    bundle->bytes = std::move(data);
    if (bundle->bytes.empty()) {
        return Refuse(reason, "no bytes");
    }
    zip_error_t error;
    zip_error_init(&error);
    // The buffer belongs to the bundle, which outlives the archive.
    zip_source_t* source = zip_source_buffer_create(bundle->bytes.data(), bundle->bytes.size(), 0, &error);
    if (source != nullptr) {
        bundle->archive = zip_open_from_source(source, ZIP_RDONLY, &error);
        if (bundle->archive == nullptr) {
            zip_source_free(source);
        }
    }
    if (bundle->archive == nullptr) {
        const std::string why = zip_error_strerror(&error);
        zip_error_fini(&error);
        return Refuse(reason, "not a zip archive: " + why);
    }
    zip_error_fini(&error);
    std::vector<std::uint8_t> manifest;
    std::string why;
    if (!bundle->ReadEntry(ManifestName, manifest, why)) {
        return Refuse(reason, why);
    }
    if (!ReadManifest(std::string(manifest.begin(), manifest.end()), bundle->entries, why)) {
        return Refuse(reason, why);
    }
    return bundle;
}

bool AssetBundle::ReadEntry(const std::string& file, std::vector<std::uint8_t>& out, std::string& reason) const {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (archive == nullptr || zip_stat(archive, file.c_str(), 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
        reason = "the bundle has no file " + file;
        return false;
    }
    if (stat.size > MaxEntryBytes) {
        reason = "the bundle's file " + file + " is larger than " + std::to_string(MaxEntryBytes) + " bytes";
        return false;
    }
    zip_file_t* entry = zip_fopen(archive, file.c_str(), 0);
    if (entry == nullptr) {
        reason = "the bundle's file " + file + " cannot be opened: " + zip_strerror(archive);
        return false;
    }
    out.assign(static_cast<std::size_t>(stat.size), 0);
    std::size_t done = 0;
    while (done < out.size()) {
        const zip_int64_t n = zip_fread(entry, out.data() + done, out.size() - done);
        if (n <= 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    zip_fclose(entry);
    if (done != out.size()) {
        reason = "the bundle's file " + file + " is damaged";
        return false;
    }
    return true;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& [assetName, entry] : entries) {
        names.push_back(assetName);
    }
    return names;
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(const std::string& assetName, std::string* reason) {
    auto it = entries.find(assetName);
    if (archive == nullptr || it == entries.end()) {
        return nullptr;
    }
    const nlohmann::json& entry = it->second;
    const std::string kind = entry["kind"];
    std::shared_ptr<Asset> asset;
    if (kind == "text" || kind == "texture") {
        std::vector<std::uint8_t> content;
        std::string why;
        if (!ReadEntry(entry["file"], content, why)) {
            Refuse(reason, why);
            return nullptr;
        }
        if (kind == "text") {
            asset = std::make_shared<TextAsset>(assetName, std::string(content.begin(), content.end()));
        } else {
            auto texture = PngReader::Decode(content, &why);
            if (!texture) {
                Refuse(reason, entry["file"].get<std::string>() + ": " + why);
                return nullptr;
            }
            texture->name = assetName;
            asset = texture;
        }
    } else {
        try {
            asset = Resources::MakeOfKind(assetName, entry);
        } catch (const std::exception& e) {
            Refuse(reason, e.what());
            return nullptr;
        }
    }
    if (asset) {
        asset->path = assetName;
    }
    return asset;
}

void AssetBundle::Unload(bool) {
    if (archive != nullptr) {
        zip_discard(archive);
        archive = nullptr;
    }
    entries.clear();
    bytes.clear();
    bytes.shrink_to_fit();
}

} // namespace platform
