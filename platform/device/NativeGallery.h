#pragma once
// NativeGallery: saves pictures to the device gallery, here `<data folder>/Gallery/<album>/`.
// The answer (success and the file's path) arrives on a later frame; the file is written then.
// Album and file names must be plain names (no separators, no ".."); a "{0}" in the file name
// becomes the first number that does not overwrite an existing picture. Failures are scriptable.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class RenderTexture;

class NativeGallery {
public:
    enum class Permission { Denied, Granted, ShouldAsk };
    using MediaSaveCallback = std::function<void(bool success, const std::string& path)>;

    // Saves encoded image bytes (PNG, JPEG) as they are.
    static Permission SaveImageToGallery(const std::vector<std::uint8_t>& mediaBytes, const std::string& album,
                                         const std::string& filename, MediaSaveCallback callback = {});
    // Saves a render target as a PNG.
    static Permission SaveImageToGallery(const RenderTexture& image, const std::string& album,
                                         const std::string& filename, MediaSaveCallback callback = {});

    static Permission CheckPermission();
    // Denied: saves answer failure and write nothing.
    static void SetPermission(Permission value);
    // The next save fails with this reason (queued, one per save).
    static void FailNext(const std::string& reason);

    static std::string GalleryFolder();
    // Paths of the files written in this world, oldest first.
    static const std::vector<std::string>& SavedFiles();
    // A plain file or folder name: not empty, no separators, no "..".
    static bool IsSafeName(const std::string& name);

    static void Reset();
};

} // namespace platform
