/*
 * Shows the spawner's countdown as a number and a ring, and lets the player shorten it with an
 * advert. Start reads the present time once and then listens to the BelieverManager, while Update
 * polls whether the bell may be rung. A press runs WatchAD, which leads through a promotion or an
 * interstitial to OnRewardAdRewarded. That shortens the countdown and clears the flag IsBellOpen
 * reads, which closes the bell.
 */
#include "home/ui/CountDownGroup.h"

#include "core/data/NewPlayerData.h"
#include "core/shell/DorrelAdController.h"
#include "core/shell/Game.h"
#include "core/shell/GameConst.h"
#include "core/shell/GameUtility.h"
#include "core/shell/IAdBase.h"
#include "core/shell/IFirebase.h"
#include "framework/input/UISensorClick.h"
#include "framework/services/Engine.h"
#include "home/temple/BelieverManager.h"
#include "home/temple/BelieverSpawner.h"
#include "home/temple/HomeManager.h"
#include "home/ui/CountDownGroupDump.h"
#include "platform/anim/Animator.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace platform;

// Looked up on each call and not kept. The result is null without a HomeManager service, so
// callers test it before use.
Ref<BelieverManager> CountDownGroup::Manager() {
    auto* hub = Zentrok::Engine::GetService<HomeManager>();
    return hub != nullptr ? hub->believerManager : nullptr;
}

void CountDownGroup::Start() {
    CountDownGroupDump::Add(*this);
    if (adBtn) {
        Zentrok::UISensorClick::Setup(
            *adBtn, [this](Zentrok::UISensorClick&) { WatchAD(); }, 0);
    }
    Ref<BelieverManager> manager = Manager();
    if (manager == nullptr || !manager->spawner) {
        return;
    }
    // The countdown is heard only while it moves: a ground that is full already shows where it rests.
    const float now = manager->spawner->TimeCounter();
    SetCountDownText(now);
    if (countDownBG) {
        // With 45 s left the ring is a quarter full. It is set directly and not through
        // CountDownBG, so a countdown already at 0 does not start the shrinking.
        countDownBG->SetFillAmount((RingSeconds - now) / RingSeconds);
    }
    // The listeners are not taken off in OnDestroy; they test this Ref instead and do nothing once
    // the component is gone.
    const Ref<CountDownGroup> self(this);
    manager->AddTimeCounterListener([self](float sec) {
        if (self) {
            self->SetCountDownText(sec);
        }
    });
    manager->AddTimeCounterListener([self](float sec) {
        if (self) {
            self->CountDownBG(sec);
        }
    });
}

void CountDownGroup::OnDestroy() {
    CountDownGroupDump::Remove();
}

bool CountDownGroup::IsBellOpen() const {
    Ref<const BelieverManager> manager = Manager();
    if (manager == nullptr || !manager->spawner || GameUtility::instance() == nullptr) {
        return false;
    }
    // The believer count must be strictly below the limit, so a full ground closes the bell.
    return manager->BelieverCount() < manager->spawner->MaxBelieverCount() && !manager->IsAutoSpawn() &&
           NewPlayerData::IsCanReduceSpawnTime() && GameUtility::IsInterstitialAdLoaded();
}

void CountDownGroup::Update() {
    bellOpen = IsBellOpen();
    if (bellAni) {
        bellAni->Play(bellOpen ? ShakeClip : CloseClip);
    }
    if (adBtn) {
        // This is what holds back a press on a closed bell; WatchAD does not ask IsBellOpen
        // itself.
        adBtn->raycastTarget = bellOpen;
        // A closed bell reads as closed on screen too.
        adBtn->color = bellOpen ? Color::white() : Color{0.55f, 0.55f, 0.55f, 1};
    }
}

void CountDownGroup::SetCountDownText(float sec) {
    if (countDownText) {
        // Cut, not rounded: 12.9 reads 12, and the last second reads 0.
        countDownText->text = std::to_string(static_cast<int>(std::trunc(sec)));
    }
}

void CountDownGroup::CountDownBG(float sec) {
    // While the ring shrinks, further ticks are dropped; they would otherwise change its fill or
    // start a second shrink.
    if (isCountDownAnimate || !countDownBG) {
        return;
    }
    const float fill = (RingSeconds - sec) / RingSeconds;
    countDownBG->SetFillAmount(fill);
    if (fill < 1) {
        return;
    }
    isCountDownAnimate = true;
    Transform& ring = countDownBG->transform();
    // Fill and scale are both put back here, so the ring returns empty and at full size. Clearing
    // the flag lets the next cycle move it; left set, it would make CountDownBG ignore every later
    // tick.
    Tweens::Scale(ring, 0.0f, RingEndSeconds).OnComplete([this, &ring] {
        countDownBG->SetFillAmount(0);
        ring.localScale = {1, 1, 1};
        isCountDownAnimate = false;
    });
}

// The draw is compared with ShowDorrelAdRatio: at a ratio of 0.2, a draw of 0.15 shows the
// promotion, while 0.5 goes to the interstitial or, in the editor, straight to the reward. Without
// a DorrelAdController the draw makes no difference and the second path is taken.
void CountDownGroup::WatchAD() {
    if (Game::IsEditor()) {
        const float r = Random::value();
        Log::Info(Format(RatioLine, r));
        if (r <= NewPlayerData::ShowDorrelAdRatio() && DorrelAdController::Instance() != nullptr) {
            ShowPromotion();
        } else {
            OnRewardAdRewarded();
        }
        return;
    }
    if (!Game::IsAndroid() && !Game::IsIOS()) {
        return;
    }
    const float r = Random::value();
    if (r <= NewPlayerData::ShowDorrelAdRatio() && DorrelAdController::Instance() != nullptr) {
        ShowPromotion();
        return;
    }
    const Ref<CountDownGroup> self(this);
    StartRoutine(GameUtility::ShowInterstitialAd([self] {
        if (self) {
            self->OnRewardAdRewarded();
        }
    }));
}

// Callers must have checked that the controller exists, as Instance() is dereferenced here
// untested.
void CountDownGroup::ShowPromotion() {
    const Ref<CountDownGroup> self(this);
    DorrelAdController::Instance()->Show([self] {
        if (self) {
            self->OnRewardAdRewarded();
        }
    });
}

void CountDownGroup::OnRewardAdRewarded() {
    if (!Game::IsEditor()) {
        GameUtility::Firebase().LogEvent(GameConst::EventName_BellAD);
    }
    Ref<BelieverManager> manager = Manager();
    if (manager == nullptr || !manager->spawner) {
        return;
    }
    // The time is read before DecreaseSpawnerTime can change it. The label is capped at 30 and cut
    // to whole seconds: 42.7 s left shows -30, 12.9 s left shows -12.
    const float left = manager->spawner->TimeCounter();
    const int shown = left >= static_cast<float>(MostTakenOff) ? MostTakenOff : static_cast<int>(std::trunc(left));
    manager->DecreaseSpawnerTime();
    NewPlayerData::SetIsCanReduceSpawnTime(false);
    ShowDecreaseSecText(shown);
    if (countDownLight) {
        countDownLight->SetActive(true);
    }
}

void CountDownGroup::ShowDecreaseSecText(int sec) {
    if (decreaseTxt) {
        // Set before the label is switched on, so it appears with the new number.
        decreaseTxt->text = "-" + std::to_string(sec);
        decreaseTxt->gameObject().SetActive(true);
    }
}
