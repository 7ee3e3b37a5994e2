/*
 * Shows queued notices one at a time as a bubble with a pose, and for some sends an exclamation
 * mark flying to a main button. Update takes the oldest notice while isShowing is false and then
 * sets it; ShowTips starts the animation, whose events open, close and end the bubble. EndBubble
 * frees a notice without a marked button; one with a flying mark is freed when the mark has landed
 * and the button's own animation reports back. Until then later notices wait in HintQueue.
 */
#include "home/ui/ChatUI.h"

#include "core/data/HintQueue.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "home/temple/HomeManager.h"
#include "home/ui/ChatUIDump.h"
#include "home/ui/HomeUIManager.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {
constexpr double HopSeconds = 1.0 / 6.0;
constexpr double DriftSeconds = 1;
constexpr double RiseSeconds = 0.5;
constexpr double DropSeconds = 0.3;
constexpr float RiseTurn = -720;
constexpr float DropTurn = -360;
constexpr double BubbleFadeSeconds = 0.2;

// Accepts 0 up to MarkedButtons - 1, so -1 and ids past the end count as having no mark.
bool HasMark(int btnID) {
    return btnID >= 0 && btnID < HomeUIManager::MarkedButtons;
}
} // namespace

void ChatUI::AddNewChatUIMessage(ChatUIData data) {
    HintQueue::AddNewChatUIMessage(std::move(data));
}

void ChatUI::Awake() {
    AnimationEvents::Register(*this, OpenEvent, [this] { OpenBubble(); });
    AnimationEvents::Register(*this, CloseEvent, [this] { CloseBubble(); });
    AnimationEvents::Register(*this, EndEvent, [this] { EndBubble(); });
    ClosePimoObj();
    if (exclamationMark) {
        exclamationMark->SetActive(false);
    }
    if (bubbleGroup) {
        bubbleGroup->alpha = 0;
    }
    if (ani) {
        // Normalized time 1 puts the animation at its end, so the scene doesn't open with a bubble
        // playing.
        ani->Play(ShowState, 0, 1);
    }
    ChatUIDump::Add(*this);
}

void ChatUI::OnDestroy() {
    // False stops the flight without completing it, so its callback doesn't start a button
    // animation during teardown.
    markSequence.Kill(false);
    ChatUIDump::Remove();
}

void ChatUI::SetUp(HomeManager& hub) {
    homeManager = &hub;
}

void ChatUI::Update() {
    if (isShowing || HintQueue::Pending().empty()) {
        return;
    }
    isShowing = true;
    ChatUIData data;
    HintQueue::TakeOldest(data);
    // EndBubble runs later from an animation event and needs the button id to decide whether it
    // may free the bubble.
    showing = data;
    Ref<::HomeUIManager> hud = homeManager ? homeManager->homeUIManager : nullptr;
    if (data.BtnID == -1 || !HasMark(data.BtnID) || hud == nullptr) {
        ShowTips(data.Message, data.IsNewTarget);
        return;
    }
    ShowTipsWithExclamationMark(data.Message, hud->GetMainBtnPos(data.BtnID), data.BtnID, data.IsNewTarget);
}

void ChatUI::ShowTips(const std::string& text, bool isNewTarget) {
    if (message) {
        message->text = text;
    }
    ShowPose(isNewTarget ? NewTargetPose : Random::Range(0, 2));
    if (ani) {
        ani->Play(ShowState, 0, 0);
    }
    if (simpleAudioPlayer) {
        simpleAudioPlayer->PlayClips(ShowClip);
    }
}

void ChatUI::ShowTipsWithExclamationMark(const std::string& text, Vector3 exclamationMarkPos, int mainBtnID,
                                         bool isNewTarget) {
    ShowTips(text, isNewTarget);
    ExclamationMarkAni(exclamationMarkPos, mainBtnID);
}

void ChatUI::ShowTips_Test(const std::string& text, Transform* trans, int mainBtnID) {
    ShowTips(text, false);
    if (trans != nullptr) {
        ExclamationMarkAni(trans->position(), mainBtnID);
    }
}

// Flies the mark in four legs: hop, drift, rise and drop, 1/6 + 1 + 0.5 + 0.3, about 1.97 s. pos
// is a world position, so the approach to the button uses MoveX and MoveY, while the earlier legs
// and the rise height are in local coordinates.
void ChatUI::ExclamationMarkAni(Vector3 pos, int mainBtnID) {
    if (!exclamationMark) {
        return;
    }
    GameObject& mark = *exclamationMark;
    Transform& t = mark.transform();
    mark.SetActive(true);
    t.localPosition = {MarkStartX, MarkStartY, t.localPosition.z};
    t.localRotation = Quaternion::Euler(0, 0, 180);

    // An older flight is stopped without completing, so its callback can't free the notice now on
    // show.
    markSequence.Kill(false);
    markSequence = Tweens::Sequence();
    markSequence.SetLink(&mark);
    // The mark starts turned by 180 degrees and straightens during the hop. The relative turns of
    // -720 and -360 then add three full turns, so it lands upright.
    markSequence.Append(Tweens::LocalMoveX(t, MarkHopX, HopSeconds).SetEase(Ease::OutQuart))
        .Join(Tweens::LocalRotate(t, {0, 0, 0}, HopSeconds).SetEase(Ease::OutQuart))
        .Append(Tweens::LocalMoveX(t, MarkDriftX, DriftSeconds).SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveY(t, MarkRiseY, RiseSeconds).SetEase(Ease::OutQuart))
        .Join(Tweens::MoveX(t, pos.x, RiseSeconds).SetEase(Ease::OutQuart))
        .Join(Tweens::LocalRotate(t, {0, 0, RiseTurn}, RiseSeconds, RotateMode::FastBeyond360)
                  .SetRelative()
                  .SetEase(Ease::OutQuad))
        .Append(Tweens::MoveY(t, pos.y + MarkLandAbove, DropSeconds)
                    .SetEase(Ease::InQuad)
                    .OnComplete([markRef = Ref<GameObject>(&mark)] {
                        if (markRef) {
                            markRef->SetActive(false);
                        }
                    }))
        .Join(Tweens::LocalRotate(t, {0, 0, DropTurn}, DropSeconds, RotateMode::FastBeyond360)
                  .SetRelative()
                  .SetEase(Ease::InQuad))
        .OnComplete([self = Ref<ChatUI>(this), mainBtnID] {
            if (!self) {
                return;
            }
            Ref<::HomeUIManager> hud = self->homeManager ? self->homeManager->homeUIManager : nullptr;
            // With no HUD there is no button animation to wait for, so the notice is freed here.
            if (hud == nullptr) {
                self->isShowing = false;
                self->showing.reset();
                return;
            }
            hud->PlayBtnNewStateAni(mainBtnID, [self] {
                if (self) {
                    self->isShowing = false;
                    self->showing.reset();
                }
            });
        });
}

void ChatUI::ClosePimoObj() {
    for (const ObjectGroup& group : pimoGroup) {
        for (const auto& object : group.objGroup) {
            if (object) {
                object->SetActive(false);
            }
        }
    }
    shownPose = -1;
}

// ClosePimoObj runs first, so an object shared by two poses still ends up active. A pose outside
// pimoGroup leaves the objects hidden and shownPose at -1.
void ChatUI::ShowPose(int pose) {
    ClosePimoObj();
    if (pose < 0 || pose >= static_cast<int>(pimoGroup.size())) {
        return;
    }
    for (const auto& object : pimoGroup[static_cast<std::size_t>(pose)].objGroup) {
        if (object) {
            object->SetActive(true);
        }
    }
    shownPose = pose;
}

void ChatUI::OpenBubble() {
    if (bubbleGroup) {
        WidgetTweens::Fade(*bubbleGroup, 1, BubbleFadeSeconds);
    }
}

void ChatUI::CloseBubble() {
    if (bubbleGroup) {
        WidgetTweens::Fade(*bubbleGroup, 0, BubbleFadeSeconds);
    }
}

// An event that arrives while no notice is showing does nothing. BtnID -1 is freed here, while
// BtnID 0, if marked, is left to the mark's sequence.
void ChatUI::EndBubble() {
    // Only the mark's landing frees the bubble for a notice that has one.
    if (showing && !HasMark(showing->BtnID)) {
        isShowing = false;
        showing.reset();
    }
}
