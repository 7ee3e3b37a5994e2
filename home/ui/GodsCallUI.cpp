/*
 * Runs the god's call panel from the button press, through a film, to the start of the call. A
 * press goes through WatchAd to OnRewardAdRewarded, which starts two fades on the film layer: the
 * first closes the panel when done, the second ends in EndFilm. EndFilm gives input back, asks the
 * believer manager to start the call and restarts the music. The manager's events then come back
 * here to swap the button for the time left. SetUp must run first, as it binds the buttons and
 * subscribes to those events.
 */
#include "home/ui/GodsCallUI.h"

#include "core/data/StringTable.h"
#include "core/shell/Game.h"
#include "core/shell/GameConst.h"
#include "core/shell/GameUtility.h"
#include "core/shell/IFirebase.h"
#include "framework/audio/IAudioPlayer.h"
#include "framework/input/UISensorClick.h"
#include "framework/ui/UISoundEffect.h"
#include "framework/ui/UIUtility.h"
#include "home/temple/BelieverManager.h"
#include "home/temple/HomeManager.h"
#include "home/ui/CallTimeLeft.h"
#include "home/ui/CallsDump.h"
#include "home/ui/PanelGroup.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

#include <algorithm>

using namespace platform;

void GodsCallUI::SetUp(HomeManager& hub) {
    homeManager = &hub;
    UpdateText();
    if (video) {
        // The clip is prepared early but must wait for the press, so playing on awake is switched
        // off first.
        video->playOnAwake = false;
        video->Prepare();
    }
    if (backBtn) {
        Zentrok::UIUtility::SetBtnScaleAni(*backBtn);
        Zentrok::UISensorClick::Setup(
            *backBtn, [this](Zentrok::UISensorClick&) { Close(); }, 0);
    }
    if (watchAdBtn) {
        Zentrok::UISensorClick::Setup(
            *watchAdBtn, [this](Zentrok::UISensorClick&) { WatchAd(); }, 0);
    }
    suicideSwitch = BelieverManager::OnAutoSuicideSwitch.Subscribe([this](bool on) { OnAutoSuicideSwitch(on); });
    suicideCountDown = BelieverManager::OnSuicideCountDown.Subscribe([this](float sec) { OnSuicideCountDown(sec); });
    // The believer manager's events are static and can outlive this scene, so both subscriptions
    // are cut when the home scene ends.
    sceneEnd = hub.OnHomeSceneDestory.Subscribe([this] {
        suicideSwitch.Disconnect();
        suicideCountDown.Disconnect();
    });
    // Until the manager says a call runs, the button is there to press.
    OnAutoSuicideSwitch(false);
    PanelGroup::SetShown(panelGroup.Get(), false);
    CallsDump::Add(hub);
}

void GodsCallUI::OnDestroy() {
    CallsDump::Remove(homeManager.Get());
}

void GodsCallUI::UpdateText() {
    if (descriptionText) {
        descriptionText->text = StringTable::GetString(DescriptionKey);
    }
    if (watchAdText) {
        watchAdText->text = StringTable::GetString(WatchAdKey);
    }
}

void GodsCallUI::Show() {
    if (OnOpen.HasSubscribers()) {
        OnOpen.Raise();
    }
    GameUtility::PlayUISoundEffect(Zentrok::UISoundEffect::Open);
    PanelGroup::SetShown(panelGroup.Get(), true);
}

void GodsCallUI::Close() {
    // The film path closes the panel through here too, so the Back sound is also heard once the
    // film layer has faded in.
    GameUtility::PlayUISoundEffect(Zentrok::UISoundEffect::Back);
    PanelGroup::SetShown(panelGroup.Get(), false);
}

bool GodsCallUI::IsShown() const {
    return PanelGroup::IsShown(panelGroup.Get());
}

void GodsCallUI::WatchAd() {
    OnRewardAdRewarded();
}

void GodsCallUI::OnRewardAdRewarded() {
    // A second press while the film runs would start a second film over the first.
    if (filmShowing) {
        return;
    }
    // Runs in the editor stay out of the analytics.
    if (!Game::IsEditor()) {
        GameUtility::Firebase().LogEvent(GameConst::EventName_GodSkillAD);
    }
    GameUtility::AudioPlayer().StopAudio(HomeManager::MusicTrack, 0);
    if (!videoCanvasGroup || !video) {
        // Without a film the call still starts, as it would once the film ended.
        Close();
        EndFilm();
        return;
    }
    filmShowing = true;
    CanvasGroup& layer = *videoCanvasGroup;
    // Blocks presses from the first moment of the fade, while the panel underneath can still be
    // seen.
    layer.blocksRaycasts = true;
    // The layer outlives the panel only if the scene is built oddly; the panel is checked all the same.
    const Ref<GodsCallUI> self(this);
    filmIn = WidgetTweens::Fade(layer, 1, FilmFadeSeconds).OnComplete([self] {
        if (self) {
            self->Close();
        }
    });
    video->Play();
    // A 10 s clip starts its fade-out at 9.7 s and ends it with the clip. A clip shorter than the
    // fade would give a negative delay, so it is held at 0.
    const double outDelay = std::max(0.0, video->length() - FilmFadeSeconds);
    filmOut = WidgetTweens::Fade(layer, 0, FilmFadeSeconds).SetDelay(outDelay).OnComplete([self] {
        if (self) {
            self->EndFilm();
        }
    });
}

// Ends both the film and the path without one, where the flag was never set. Each ref is checked
// apart from the others, so a missing manager does not keep the layer blocking input.
void GodsCallUI::EndFilm() {
    filmShowing = false;
    if (videoCanvasGroup) {
        videoCanvasGroup->blocksRaycasts = false;
    }
    if (homeManager && homeManager->believerManager != nullptr) {
        homeManager->believerManager->StartAutoSuicide();
    }
    if (homeManager) {
        homeManager->PlayBGM();
    }
}

// The button and the time left swap places: one is active exactly when the other is not. The
// effect goes with the time left.
void GodsCallUI::OnAutoSuicideSwitch(bool isSuicide) {
    if (watchAdBtn) {
        watchAdBtn->gameObject().SetActive(!isSuicide);
    }
    if (countDownText) {
        countDownText->gameObject().SetActive(isSuicide);
    }
    if (effect) {
        effect->SetActive(isSuicide);
    }
}

void GodsCallUI::OnSuicideCountDown(float sec) {
    if (countDownText) {
        countDownText->text = CallTimeLeft::Text(CountDownKey, sec);
    }
}
