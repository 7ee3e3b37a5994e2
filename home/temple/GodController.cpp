/*
 * Drives the god's chair picture, idle clip and floating, and records what was last set for the
 * state dump to read. Awake sets all three before the hub is needed; Start then finds the hub,
 * which build mode and the press depend on. Clips go through Play, so clipShown follows the
 * animator. Floating acts on the first child, and the god's own transform stays put.
 */
#include "home/temple/GodController.h"

#include "core/data/NewPlayerData.h"
#include "framework/input/BasicSensorClick.h"
#include "framework/services/Engine.h"
#include "home/buildmode/BuildModeManager.h"
#include "home/temple/GodControllerDump.h"
#include "home/temple/HomeManager.h"
#include "home/ui/GodsCallUI.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

#include <string>

using namespace platform;

// Wraps into 0 to 7: chapter 1 with offset 0 gives 0, and chapter 8 with offset 1 gives 8 % 8 = 0.
// C++ keeps the sign in %, so chapter 0 gives -1, which the added 8 turns into 7.
int GodController::ChairIndex(int chapter, int offset) {
    return ((chapter + offset - 1) % Chairs + Chairs) % Chairs;
}

void GodController::Awake() {
    SetChairSprite();
    ShowRandomAni();
    StartFloating();
    GodControllerDump::Add(*this);
}

void GodController::Start() {
    homeManager = Zentrok::Engine::GetService<HomeManager>();
    if (Ref<::BuildModeManager> buildMode = homeManager ? homeManager->buildModeManager : nullptr) {
        buildModeSwitch = buildMode->OnBuildModeSwitch.Subscribe([this](bool on) {
            // Leaving build mode changes nothing; the clip picked on entry plays on.
            if (on) {
                ShowRandomAni();
            }
        });
    }
    Zentrok::BasicSensorClick::Setup(
        *this, [this](Zentrok::BasicSensorClick&) { OnClickGod(); }, 0);
}

void GodController::OnDestroy() {
    GodControllerDump::Remove();
}

void GodController::OnClickGod() {
    if (IsBuildMode()) {
        return;
    }
    if (homeManager && homeManager->godsCallUI != nullptr) {
        homeManager->godsCallUI->Show();
    }
}

void GodController::SetChairSprite() {
    if (!NewPlayerData::HasInstance() || !chairSpriteRenderer) {
        return;
    }
    const int index = ChairIndex(NewPlayerData::Chapter(), NewPlayerData::NowTempleOffset());
    // With pictures for 0 to 3 only, index 5 misses at 5 and 4 and shows 3. The warning comes
    // once, on the first miss. If nothing is found, the sprite and chairShown keep their old
    // values.
    for (int chair = index; chair >= 0; --chair) {
        const std::size_t at = static_cast<std::size_t>(chair);
        if (at < chairSprites.size() && chairSprites[at]) {
            chairSpriteRenderer->sprite = chairSprites[at];
            chairShown = chair;
            return;
        }
        if (chair == index) {
            Log::Warning("God chair " + std::to_string(index) + " has no picture");
        }
    }
}

void GodController::ShowRandomAni() {
    if (!ani || !ani->controller() || ani->controller()->layers.empty()) {
        return;
    }
    const auto& clips = ani->controller()->layers.front().states;
    if (clips.empty()) {
        return;
    }
    // The size is passed as the upper bound, so Range must exclude it; at() would throw on an
    // index equal to the size.
    Play(clips.at(static_cast<std::size_t>(Random::Range(0, static_cast<int>(clips.size())))).name);
}

void GodController::ShowNormalAni() {
    Play(NormalClip);
}

void GodController::Play(const std::string& clip) {
    if (ani) {
        ani->Play(clip);
        clipShown = clip;
    }
}

void GodController::StartFloating() {
    if (transform().childCount() == 0) {
        return;
    }
    Transform& body = *transform().GetChild(0);
    // The old tween goes first, or a second call would leave two endless tweens moving the same
    // body.
    Tweens::Kill(&body);
    Tweens::LocalMoveY(body, FloatHeight, FloatSeconds).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    isFloating = true;
}

void GodController::StopFloating() {
    if (transform().childCount() == 0) {
        return;
    }
    Transform& body = *transform().GetChild(0);
    Tweens::Kill(&body);
    // Undoes whatever part of the bob was reached, so the next StartFloating begins from the
    // origin again.
    body.localPosition = Vector3::zero();
    isFloating = false;
}

bool GodController::IsBuildMode() const {
    // A missing hub or build mode manager counts as not building, so a press is then not blocked
    // here.
    Ref<const ::BuildModeManager> buildMode = homeManager ? homeManager->buildModeManager : nullptr;
    return buildMode != nullptr && buildMode->IsBuildMode();
}
