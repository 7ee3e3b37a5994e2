#include "core/shell/LogoManager.h"

#include "core/shell/GameConst.h"
#include "core/shell/GameUtility.h"
#include "framework/audio/IAudioPlayer.h"
#include "framework/services/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;

void LogoManager::Start() {
    logoGroupRect = logoGroup->gameObject().transformAs<RectTransform>();
    logoGroup->alpha = 0;
    logoGroup->transform().localScale = Vector3(DropScale, DropScale, DropScale);
    version->text.clear();
    currentVersion = "v" + Application::version();
    GameUtility::Fade(false, [self = Ref<LogoManager>(this)] {
        if (self) {
            self->PlayLogo();
        }
    });
}

void LogoManager::PlayLogo() {
    RectTransform& rect = *logoGroupRect;
    Text& text = *version;
    auto drop = Tweens::Scale(logoGroup->transform(), 1.0f, DropSeconds).SetEase(Ease::InCubic).OnComplete([this] {
        PlaySound();
    });
    auto shake = Tweens::Shake([&rect] { return Vector3(rect.anchoredPosition().x, rect.anchoredPosition().y, 0); },
                               [&rect](Vector3 p) {
                                   rect.SetAnchoredPosition({p.x, p.y});
                               },
                               ShakeSeconds, Vector3(ShakeStrength, ShakeStrength, 0), ShakeVibrato, ShakeRandomness,
                               false, true)
                     .SetLink(&rect.gameObject());
    auto typing = Tweens::Text([&text](std::string value) { text.text = std::move(value); }, currentVersion,
                               ShakeSeconds, false, ScrambleMode::Numerals)
                      .SetEase(Ease::OutCubic)
                      .SetLink(&text.gameObject());
    Tweens::Sequence()
        .AppendInterval(LeadPause)
        .Append(WidgetTweens::Fade(*logoGroup, 1, DropSeconds).SetEase(Ease::Linear))
        .Join(drop)
        .Append(shake)
        .Join(typing)
        .AppendInterval(TailPause)
        .OnComplete([this] {
            Tweens::DelayedCall(SwitchDelay, [] {
                GameUtility::SwitchSceneWithFade(GameConst::Scene_MainMenu);
            }).SetLink(&gameObject());
        })
        .SetLink(&gameObject());
}

void LogoManager::PlaySound() const {
    auto* audio = Zentrok::Engine::GetService<Zentrok::IAudioPlayer>();
    if (audio == nullptr) {
        Log::Warning("LogoManager: no audio player is registered; the logo plays silent");
        return;
    }
    audio->PlayOneShot(SoundTrack, sfx, 0);
}
