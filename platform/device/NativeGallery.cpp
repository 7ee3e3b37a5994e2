#include "platform/device/NativeGallery.h"

#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/device/Application.h"
#include "platform/device/LaterFrame.h"
#include "platform/render/PngWriter.h"
#include "platform/render/Texture.h"
#include "platform/scene/World.h"
#include "platform/store/AtomicFile.h"

#include <deque>
#include <filesystem>
#include <memory>

namespace platform {

namespace fs = std::filesystem;

namespace {
struct GalleryState {
    NativeGallery::Permission permission = NativeGallery::Permission::Granted;
    std::deque<std::string> failures;
    std::vector<std::string> saved;
};
GalleryState& S() {
    static GalleryState state;
    return state;
}

StaticReset reset("NativeGallery", [] { NativeGallery::Reset(); });

std::string Numbered(const fs::path& folder, const std::string& filename) {
    auto at = filename.find("{0}");
    if (at == std::string::npos) {
        return filename;
    }
    for (int n = 1;; ++n) {
        std::string candidate = filename.substr(0, at) + std::to_string(n) + filename.substr(at + 3);
        std::error_code ec;
        if (!fs::exists(folder / candidate, ec)) {
            return candidate;
        }
    }
}

// Beside the target, then renamed over it, so a crash never leaves half a picture.
void WriteFile(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    AtomicWriteOptions options;
    options.temporarySuffix = ".part";
    // The gallery lives in the data folder: a link there must not send the picture out of it.
    options.followLinks = false;
    WriteFileAtomically(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), options);
}

void Answer(const NativeGallery::MediaSaveCallback& callback, bool success, const std::string& path) {
    if (callback) {
        callback(success, path);
    }
}

void Save(const std::vector<std::uint8_t>& bytes, const std::string& album, const std::string& filename,
          const NativeGallery::MediaSaveCallback& callback) {
    auto fail = [&](const std::string& why) {
        Log::Warning("NativeGallery: cannot save '" + filename + "' to album '" + album + "': " + why);
        Answer(callback, false, "");
    };
    if (!S().failures.empty()) {
        std::string why = S().failures.front();
        S().failures.pop_front();
        return fail(why);
    }
    if (S().permission == NativeGallery::Permission::Denied) {
        return fail("permission denied");
    }
    if (!NativeGallery::IsSafeName(album) || !NativeGallery::IsSafeName(filename)) {
        return fail("album and file names must be plain names");
    }
    if (bytes.empty()) {
        return fail("no image data");
    }
    fs::path folder = fs::path(NativeGallery::GalleryFolder()) / album;
    fs::path file = folder / Numbered(folder, filename);
    try {
        WriteFile(file, bytes);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    S().saved.push_back(file.string());
    Answer(callback, true, file.string());
}
} // namespace

bool NativeGallery::IsSafeName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos && name != "." && name.find('\0') == std::string::npos;
}

NativeGallery::Permission NativeGallery::SaveImageToGallery(const std::vector<std::uint8_t>& mediaBytes,
                                                            const std::string& album, const std::string& filename,
                                                            MediaSaveCallback callback) {
    LaterFrame::Post([bytes = mediaBytes, album, filename, callback = std::move(callback)] {
        Save(bytes, album, filename, callback);
    });
    return S().permission;
}

NativeGallery::Permission NativeGallery::SaveImageToGallery(const RenderTexture& image, const std::string& album,
                                                            const std::string& filename, MediaSaveCallback callback) {
    std::vector<std::uint8_t> png;
    try {
        png = PngWriter::Encode(image);
    } catch (const std::exception& e) {
        // Answered as a failed save on the later frame, like every other failure.
        Log::Warning(std::string("NativeGallery: ") + e.what());
    }
    return SaveImageToGallery(png, album, filename, std::move(callback));
}

NativeGallery::Permission NativeGallery::CheckPermission() {
    return S().permission;
}
void NativeGallery::SetPermission(Permission value) {
    S().permission = value;
}
void NativeGallery::FailNext(const std::string& reason) {
    S().failures.push_back(reason);
}

std::string NativeGallery::GalleryFolder() {
    return (fs::path(Application::persistentDataPath()) / "Gallery").string();
}

const std::vector<std::string>& NativeGallery::SavedFiles() {
    return S().saved;
}

void NativeGallery::Reset() {
    S() = GalleryState{};
}

} // namespace platform
