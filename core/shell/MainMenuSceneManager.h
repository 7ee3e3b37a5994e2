#pragma once
// MainMenuSceneManager: the title screen ("MainMenu"). On a first open the opening video plays in full;
// later the invisible area over it skips it. The title video waits, paused, for the opening to end, then
// plays with the title music while the white cover fades and the title animation runs; when it ends, the
// enter button takes presses and leads to "LoadData".
//
// A video that fails (never prepared) does not hang the screen: the failure is logged, a failed opening
// counts as done, and a failed title video still enables the enter button.

#include "platform/core/Event.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string>

namespace platform {
class Animator;
class GameObject;
class Image;
class RawImage;
class VideoPlayer;
} // namespace platform

namespace Zentrok {
class EmptyGraphic;
class SimpleAudioPlayer;
class UISensorClick;
} // namespace Zentrok

class MainMenuSceneManager final : public platform::Component {
public:
    static constexpr const char* ClassName = "MainMenuSceneManager";
    static constexpr const char* TitleState = "MainMenu";
    static constexpr double WhiteFadeSeconds = 0.5;
    static constexpr int TitleClip = 0;

    platform::Ref<platform::Image> enterGameBtn;
    platform::Ref<platform::Animator> ani;
    platform::Ref<Zentrok::SimpleAudioPlayer> simpleAP;
    // Hidden on iOS.
    platform::Ref<platform::GameObject> storeBadge;
    platform::Ref<platform::VideoPlayer> openingVP;
    platform::Ref<platform::VideoPlayer> startVP;
    platform::Ref<platform::RawImage> openingRenderImg;
    platform::Ref<platform::RawImage> startRenderImg;
    platform::Ref<platform::Image> blackImg;
    platform::Ref<platform::Image> whiteImg;
    platform::Ref<Zentrok::EmptyGraphic> skipOpeningBtn;

    // Reads and sets "FirstOpen", sets "FromMainMenu", binds the skip area and the (disabled) enter
    // button, and starts preparing both videos.
    void Awake() override;
    // Hides the store badge on iOS, clears the curtain, then starts the opening and title routines.
    void Start() override;

    void SkipVideo(Zentrok::UISensorClick& sensor);
    void EnterGame(Zentrok::UISensorClick& sensor);

    bool IsFirstOpen() const { return isFirstOpen; }
    bool IsOpeningDone() const { return isOpeningDone; }

private:
    platform::Routine OpeningRoutine();
    platform::Routine TitleRoutine();
    void FinishOpening();
    void OnOpeningError(const std::string& message);
    void OnTitleError(const std::string& message);

    bool isFirstOpen = true;
    platform::RoutineHandle openingRoutine;
    bool isOpeningDone = false;
    bool titleFailed = false;
    platform::ScopedConnection openingError;
    platform::ScopedConnection titleError;
};
