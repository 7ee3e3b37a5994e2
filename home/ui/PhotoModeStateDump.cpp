/*
 * Keeps one reference to the current photo mode and builds the dump section from it. Add replaces
 * the panel registered before, and Remove acts only for the registered panel or once the reference
 * reads empty, so a late Remove from an older panel leaves a newer one's section alone.
 */
#include "home/ui/PhotoModeStateDump.h"

#include "home/temple/HomeManager.h"
#include "home/ui/PhotoModeUI.h"
#include "home/ui/ScreenShotCamera.h"
#include "platform/core/Statics.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"

using namespace platform;
using Json = StateDump::Json;

namespace {
Ref<PhotoModeUI> shown;
StaticReset reset("PhotoModeStateDump", [] { shown = {}; });
} // namespace

void PhotoModeStateDump::Add(PhotoModeUI& photo) {
    shown = &photo;
    // Reads the shared reference at capture time, so a panel that has gone gives an empty value.
    StateDump::AddSection(Section, [] { return shown ? Capture(*shown) : Json(); });
}

void PhotoModeStateDump::Remove(const PhotoModeUI& photo) {
    // A photo mode already on its way out reads as gone: its section goes with it.
    if (!shown || shown.Get() == &photo) {
        shown = {};
        StateDump::RemoveSection(Section);
    }
}

Json PhotoModeStateDump::Capture(const PhotoModeUI& photo) {
    Json frame;
    // Corners (10, 20) and (110, 220) give width 100 and height 200; an empty frame leaves the
    // default value.
    if (const auto rect =
            ScreenShotCamera::FrameRect(photo.DownLeft(), photo.TopRight(), Screen::width(), Screen::height())) {
        frame = Json{{"x", rect->x}, {"y", rect->y}, {"width", rect->width}, {"height", rect->height}};
    }
    const ScreenShotCamera* cam = photo.screenShotCam.Get();
    Ref<const Camera> home = photo.homeManager ? photo.homeManager->uiCam : nullptr;
    return Json{{"open", photo.IsOpen()},
                {"fullScreen", photo.isFullScreen},
                {"logo", photo.isShowLogo},
                {"frame", frame},
                {"saving", cam != nullptr && cam->IsSaving()},
                {"lastSaved", cam != nullptr ? cam->LastSaved() : ""},
                {"eventMask", home != nullptr ? home->eventMask : 0}};
}
