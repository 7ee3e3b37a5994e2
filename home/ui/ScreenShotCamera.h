#pragma once
// ScreenShotCamera: photo mode's own camera. A shot renders the scene through it (the logo copy in view
// when the logo is on), cuts the frame out, hands the picture to the device's gallery and, once it is
// saved, offers it in the share sheet with the game's text.
//
// The frame is the whole-pixel rectangle between the two corners, clamped to the screen; an empty one
// takes no picture. Only one shot is saved at a time.

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class Camera;
class RenderTexture;
enum class ShareResult;
} // namespace platform
class CopyLogoState;

class ScreenShotCamera final : public platform::Component {
public:
    static constexpr const char* ClassName = "ScreenShotCamera";
    static constexpr const char* SavedLine = "儲存螢幕截圖成功";
    static constexpr const char* NotSavedLine = "儲存螢幕截圖失敗";
    static constexpr const char* SharedLine = "Finished Sharing : ";
    static constexpr const char* EmptyFrameLine = "Photo frame is empty: no picture taken";
    static constexpr const char* ShareEvent = "Share_Img";
    static constexpr int ShareTextKey = 1703;
    // "{0}" is the first number that keeps the earlier pictures.
    static constexpr const char* FileName = "Photo_{0}.png";

    platform::Ref<platform::Camera> cam;
    platform::Ref<CopyLogoState> realLogo;
    platform::Vector2 downLeft{0, 0};
    platform::Vector2 topRight{0, 0};
    // The last picture.
    std::shared_ptr<platform::RenderTexture> renderResult;

    // The frame in whole screen pixels (origin bottom left) of a screen of `width` x `height`; none when
    // it holds no pixel.
    static std::optional<platform::Rect> FrameRect(platform::Vector2 downLeft, platform::Vector2 topRight, int width,
                                                   int height);

    void TakeScreenShot_AnotherWay(platform::Vector2 bottomLeft, platform::Vector2 upperRight, bool isShowLogo);
    // Renders through `camera` into a screen-sized picture and cuts the frame out; null for an empty frame.
    std::shared_ptr<platform::RenderTexture> RTImage(const platform::Camera& camera) const;
    void OnSaveImageComplete(bool isSave, const std::string& path);
    void FinishedSharing(platform::ShareResult result);

    // A shot is waiting for the gallery's answer.
    bool IsSaving() const { return saving; }
    // The gallery file of the last saved picture; empty before one.
    const std::string& LastSaved() const { return lastSaved; }
    // The gallery's album: the product's name.
    static std::string Album();

private:
    void ShowLogoCopy(bool show);

    bool saving = false;
    std::string lastSaved;
};
