#include "core/shell/MainMenuSceneManager.h"

#include "core/shell/Game.h"
#include "core/shell/GameConst.h"
#include "core/shell/GameUtility.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "framework/input/EmptyGraphic.h"
#include "framework/input/UISensorClick.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/store/Prefs.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

using namespace platform;
using Zentrok::UISensorClick;

namespace {
const Color TransparentWhite(1, 1, 1, 0);
}

void MainMenuSceneManager::Awake() {
    isFirstOpen = Prefs::GetInt(GameConst::FirstOpen, 0) == 0;
    if (isFirstOpen) {
        Prefs::SetInt(GameConst::FirstOpen, 1);
    }
    Prefs::SetInt(GameConst::FromMainMenu, 1);
    UISensorClick::Setup(
        *skipOpeningBtn, [this](UISensorClick& sensor) { SkipVideo(sensor); }, 0);
    UISensorClick::Setup(
        *enterGameBtn, [this](UISensorClick& sensor) { EnterGame(sensor); }, 0);
    enterGameBtn->raycastTarget = false;
    openingError = openingVP->errorReceived.Subscribe(
        [self = Ref<MainMenuSceneManager>(this)](VideoPlayer&, const std::string& m) {
            if (self) {
                self->OnOpeningError(m);
            }
        });
    titleError =
        startVP->errorReceived.Subscribe([self = Ref<MainMenuSceneManager>(this)](VideoPlayer&, const std::string& m) {
            if (self) {
                self->OnTitleError(m);
            }
        });
    openingVP->Prepare();
    startVP->Prepare();
}

void MainMenuSceneManager::Start() {
    if (Game::IsIOS()) {
        storeBadge->SetActive(false);
    }
    GameUtility::Fade(false, [self = Ref<MainMenuSceneManager>(this)] {
        if (!self) {
            return;
        }
        // A failed opening may have ended before the curtain cleared.
        if (!self->isOpeningDone) {
            self->openingRoutine = self->StartRoutine(self->OpeningRoutine());
        }
        self->StartRoutine(self->TitleRoutine());
    });
}

Routine MainMenuSceneManager::OpeningRoutine() {
    VideoPlayer& video = *openingVP;
    video.Play();
    co_await Until([&video] { return video.isPrepared(); });
    co_await Until([&video] { return video.isPlaying(); });
    blackImg->gameObject().SetActive(false);
    co_await While([&video] { return video.isPlaying(); });
    isOpeningDone = true;
    skipOpeningBtn->raycastTarget = false;
}

Routine MainMenuSceneManager::TitleRoutine() {
    VideoPlayer& video = *startVP;
    auto failed = [this] { return titleFailed; };
    video.Play();
    co_await Until([&video, failed] { return video.isPrepared() || failed(); });
    co_await Until([&video, failed] { return video.isPlaying() || failed(); });
    video.Pause();
    co_await Until([this] { return isOpeningDone; });
    if (!failed()) {
        video.Play();
    }
    simpleAP->PlayClips(TitleClip);
    co_await Until([&video, failed] { return video.isPlaying() || failed(); });
    openingRenderImg->color = TransparentWhite;
    WidgetTweens::Fade(*whiteImg, 0, WhiteFadeSeconds).SetEase(Ease::OutQuart);
    ani->Play(TitleState);
    co_await While([&video, failed] { return video.isPlaying() && !failed(); });
    enterGameBtn->raycastTarget = true;
}

void MainMenuSceneManager::SkipVideo(UISensorClick&) {
    if (isFirstOpen) {
        return;
    }
    FinishOpening();
}

void MainMenuSceneManager::FinishOpening() {
    isOpeningDone = true;
    StopRoutine(openingRoutine);
    openingRoutine = {};
    openingVP->Stop();
    openingRenderImg->color = TransparentWhite;
    blackImg->gameObject().SetActive(false);
    skipOpeningBtn->raycastTarget = false;
}

void MainMenuSceneManager::EnterGame(UISensorClick&) {
    GameUtility::SwitchSceneWithFade(GameConst::Scene_LoadData);
}

void MainMenuSceneManager::OnOpeningError(const std::string& message) {
    Log::Error("[MainMenu] 開場影片無法播放，略過: " + message);
    if (!isOpeningDone) {
        FinishOpening();
    }
}

void MainMenuSceneManager::OnTitleError(const std::string& message) {
    Log::Error("[MainMenu] 標題影片無法播放: " + message);
    titleFailed = true;
}
