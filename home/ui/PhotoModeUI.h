#pragma once
// PhotoModeUI: photo mode, opened by the HUD's photo button. The HUD fades away, a frame with a shutter,
// a logo toggle and a frame-size toggle shows, and world objects outside layer 0 stop taking presses
// until it closes. The shutter raises OnPhotograph (the photograph quests count what is on the scene),
// then the photo camera takes, saves and shares the picture of the frame.
//
// The logo setting survives closing; each opening starts in the small frame. Closing gives the home
// camera back the event mask it had when photo mode opened.

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Statics.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <array>
#include <memory>
#include <optional>

namespace platform {
class Animator;
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
} // namespace platform
namespace Zentrok {
class UIScaleInEffect;
}
class HomeManager;
class ScreenShotCamera;

class PhotoModeUI final : public platform::Component {
public:
    static constexpr const char* ClassName = "PhotoModeUI";
    static constexpr const char* SmallScreenState = "ChangeToSmallScreen";
    static constexpr const char* FullScreenState = "ChangeToFullScreen";
    static constexpr const char* TopRightLine = "Top Right : {0}";
    static constexpr const char* DownLeftLine = "Down Left : {0}";
    static constexpr int DescriptionKey = 1701;
    static constexpr int PimoTalkKey = 1702;
    static constexpr int SaveInAlbumKey = 1704;
    static constexpr float ScaleInDelay = 0.4f;
    // Photo mode leaves presses to layer 0 only.
    static constexpr int PressableLayers = 1;

    platform::Ref<HomeManager> homeManager;
    platform::Ref<ScreenShotCamera> screenShotCam;
    platform::Ref<platform::Animator> ani;
    platform::Ref<platform::Transform> screenShotTop;
    platform::Ref<platform::Transform> screenShotDown;
    platform::Ref<platform::Text> description;
    platform::Ref<platform::Text> saveInAlbum;
    platform::Ref<platform::Text> pimoTalkBox;
    platform::Ref<platform::Image> backBtn;
    platform::Ref<platform::Image> logoBtn;
    platform::Ref<platform::Image> screenBtn;
    platform::Ref<platform::Image> photoBtn;
    // 0 the logo is off, 1 on.
    std::array<std::shared_ptr<platform::Sprite>, 2> logoSprite;
    // 0 the small frame, 1 the full frame.
    std::array<std::shared_ptr<platform::Sprite>, 2> screenSprite;
    platform::Ref<platform::GameObject> logoObj;
    platform::Ref<Zentrok::UIScaleInEffect> scaleInEffect;
    bool isShowLogo = true;
    bool isFullScreen = false;

    // Raised at each shutter press, before the picture is taken (the photograph quests count then).
    static inline platform::Event<> OnPhotograph;
    // Raised at each opening.
    static inline platform::Event<> OnOpen;

    // The hub's set-up step: the photo camera hidden, the texts written, the buttons bound.
    void SetUp(HomeManager& hub);
    void Show();
    void Close();
    void OnClick_Logo();
    void OnClick_Screen();
    // The shutter; ignored while the last shot waits for the gallery.
    void OnClick_Photo();

    bool IsOpen() const;
    // The frame's corners on screen, clamped as the shutter clamps them.
    platform::Vector2 TopRight() const;
    platform::Vector2 DownLeft() const;

    void OnDestroy() override;

private:
    void SetText();
    void SetBtns();
    platform::Vector2 ScreenPoint(const platform::Ref<platform::Transform>& marker) const;
    void ShowPhotoCamera(bool show);

    std::optional<int> maskAtShow;
    platform::ScopedConnection sceneEnd;

    static inline const platform::StaticReset eventsReset{"PhotoModeUI events", [] {
                                                              OnPhotograph.Clear();
                                                              OnOpen.Clear();
                                                          }};
};
