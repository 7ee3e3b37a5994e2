#pragma once
// GodsCallUI: the god's call panel, opened by a press on the god outside build mode. Its button plays the
// god's call film over the whole screen and then starts the god's call, in which every believer walks to
// the god's spot and dies in the god's light.
//
// The film, from the press: input blocked and the film layer fading in over 0.3 s (the panel closes when
// it is in), the clip playing, the layer fading out over the clip's last 0.3 s; then input comes back,
// the call starts and the music is chosen again.
//
// Whether the call runs, and its time left, live in the believer manager; the panel only follows its
// events, so a panel opened during a call shows the time left and no call button.

#include "platform/core/Event.h"
#include "platform/core/Statics.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class CanvasGroup;
class GameObject;
class Graphic;
class Text;
class VideoPlayer;
} // namespace platform
class HomeManager;

class GodsCallUI final : public platform::Component {
public:
    static constexpr const char* ClassName = "GodsCallUI";
    static constexpr int DescriptionKey = 1512;
    static constexpr int WatchAdKey = 1513;
    static constexpr int CountDownKey = 1503;
    static constexpr double FilmFadeSeconds = 0.3;

    platform::Ref<HomeManager> homeManager;
    platform::Ref<platform::Graphic> backBtn;
    platform::Ref<platform::Graphic> watchAdBtn;
    platform::Ref<platform::VideoPlayer> video;
    // Full screen, outside the panel: it stays when the panel hides.
    platform::Ref<platform::CanvasGroup> videoCanvasGroup;
    platform::Ref<platform::GameObject> effect;
    platform::Ref<platform::Text> countDownText;
    platform::Ref<platform::Text> descriptionText;
    platform::Ref<platform::Text> watchAdText;
    // Shows and hides the panel; the component's object stays active so its subscriptions live.
    platform::Ref<platform::CanvasGroup> panelGroup;

    // Raised each time the panel opens (the "tapGod" quest hears it).
    static inline platform::Event<> OnOpen;

    // The hub's set-up step: texts, the film, both buttons and the believer manager's call events.
    void SetUp(HomeManager& hub);
    void UpdateText();
    void Show();
    void Close();
    bool IsShown() const;
    // The call button: the call is granted at once.
    void WatchAd();
    void OnRewardAdRewarded();
    void OnAutoSuicideSwitch(bool isSuicide);
    void OnSuicideCountDown(float sec);
    // The film is on screen (from the press until it has faded out).
    bool IsFilmShowing() const { return filmShowing; }

    void OnDestroy() override;

private:
    void EndFilm();

    bool filmShowing = false;
    platform::Tween filmIn;
    platform::Tween filmOut;
    platform::ScopedConnection suicideSwitch;
    platform::ScopedConnection suicideCountDown;
    platform::ScopedConnection sceneEnd;

    static inline const platform::StaticReset eventsReset{"GodsCallUI events", [] { OnOpen.Clear(); }};
};
