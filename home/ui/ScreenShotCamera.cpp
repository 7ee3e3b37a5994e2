/*
 * Carries a shot from render to share sheet. TakeScreenShot_AnotherWay stores the corners, renders
 * and cuts through RTImage, then hands the picture to the gallery. The gallery's answer arrives in
 * OnSaveImageComplete, which starts sharing only on success, and the share result ends in
 * FinishedSharing as a log line. The saving flag lasts from the hand-over to the gallery's answer;
 * callers check IsSaving before asking for another shot.
 */
#include "home/ui/ScreenShotCamera.h"

#include "core/data/StringTable.h"
#include "core/shell/GameUtility.h"
#include "core/shell/IFirebase.h"
#include "home/ui/CopyLogoState.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/device/NativeGallery.h"
#include "platform/device/NativeShare.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

using namespace platform;

namespace {
const char* ResultName(ShareResult result) {
    switch (result) {
    case ShareResult::Shared:
        return "Shared";
    case ShareResult::NotShared:
        return "NotShared";
    case ShareResult::Unknown:
        break;
    }
    return "Unknown";
}

// Clamps first, then rounds down: on a wide enough screen, edges 10.7 and 110.2 become 10 and 110,
// a width of 100.
float Whole(float value, int limit) {
    return std::floor(std::clamp(value, 0.0f, static_cast<float>(limit)));
}
} // namespace

std::optional<Rect> ScreenShotCamera::FrameRect(Vector2 bottomLeft, Vector2 upperRight, int width, int height) {
    const float left = Whole(bottomLeft.x, width);
    const float bottom = Whole(bottomLeft.y, height);
    const float right = Whole(upperRight.x, width);
    const float top = Whole(upperRight.y, height);
    // Edges within one pixel, such as 10.2 and 10.9, both become 10 and count as empty, as do
    // swapped corners.
    if (right <= left || top <= bottom) {
        return std::nullopt;
    }
    return Rect{left, bottom, right - left, top - bottom};
}

std::string ScreenShotCamera::Album() {
    const std::string name = Application::productName();
    return NativeGallery::IsSafeName(name) ? name : "Photos";
}

void ScreenShotCamera::TakeScreenShot_AnotherWay(Vector2 bottomLeft, Vector2 upperRight, bool isShowLogo) {
    downLeft = bottomLeft;
    topRight = upperRight;
    // The logo copy is active only around this render and is switched off again before the result
    // is checked, so an empty frame leaves it hidden too.
    ShowLogoCopy(isShowLogo);
    if (cam) {
        renderResult = RTImage(*cam);
    }
    ShowLogoCopy(false);
    if (!renderResult) {
        Log::Warning(EmptyFrameLine);
        return;
    }
    // Set before the call, so that an answer given during the call itself still leaves the flag
    // false.
    saving = true;
    // The answer may come after this component has gone; the reference then reads empty and the
    // answer is dropped.
    const Ref<ScreenShotCamera> self(this);
    NativeGallery::SaveImageToGallery(*renderResult, Album(), FileName, [self](bool saved, const std::string& path) {
        if (self) {
            self->OnSaveImageComplete(saved, path);
        }
    });
}

std::shared_ptr<RenderTexture> ScreenShotCamera::RTImage(const Camera& camera) const {
    const std::optional<Rect> frame = FrameRect(downLeft, topRight, Screen::width(), Screen::height());
    if (!frame) {
        return nullptr;
    }
    // The whole screen lives only for the cut: a shot keeps nothing but its picture.
    RenderTexture screen(Screen::width(), Screen::height());
    camera.Render(screen, false);
    return screen.ReadPixels(*frame);
}

void ScreenShotCamera::OnSaveImageComplete(bool isSave, const std::string& path) {
    // Cleared on failure as well, or the shutter would go on ignoring presses.
    saving = false;
    if (!isSave) {
        Log::Info(NotSavedLine);
        return;
    }
    Log::Info(SavedLine);
    // Reached only on success, so a failed save keeps the path of the earlier picture.
    lastSaved = path;
    GameUtility::Firebase().LogEvent(ShareEvent);
    const Ref<ScreenShotCamera> self(this);
    NativeShare()
        .AddFile(path)
        .SetText(StringTable::GetString(ShareTextKey))
        .SetCallback([self](ShareResult result, const std::string&) {
            if (self) {
                self->FinishedSharing(result);
            }
        })
        .Share();
}

void ScreenShotCamera::FinishedSharing(ShareResult result) {
    Log::Info(std::string(SharedLine) + ResultName(result));
}

void ScreenShotCamera::ShowLogoCopy(bool show) {
    if (!realLogo) {
        return;
    }
    realLogo->gameObject().SetActive(show);
    if (show) {
        realLogo->SyncState();
    }
}
