/*
 * Shows the countdown that BelieverManager sends out, and moves with the bunny's stand through
 * SetPos. Start and OnDestroy bound the time it listens, while Show and Close change only
 * visibility and clips, so the number is updated even when the bubble is transparent.
 */
#include "home/temple/PimoCountDownBubble.h"

#include "home/temple/BelieverManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <string>

using namespace platform;

namespace {
std::string Text2(Vector2 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")";
}
} // namespace

void PimoCountDownBubble::Awake() {
    if (canvasGroup) {
        canvasGroup->alpha = 0;
    }
}

void PimoCountDownBubble::Start() {
    spawnCountDown = BelieverManager::OnSpawnCountDown.Subscribe([this](float sec) { OnSpawnCountDown(sec); });
}

void PimoCountDownBubble::OnDestroy() {
    spawnCountDown.Disconnect();
}

void PimoCountDownBubble::SetPos(Vector3 pos) {
    transform().SetPosition({pos.x + OffsetX, pos.y + HeightOverBunny, transform().position().z});
    if (!myRect || !worldCanvas) {
        return;
    }
    const Vector2 anchored = myRect->anchoredPosition();
    const Rect rect = myRect->rect();
    const Vector2 maxPoint{anchored.x + rect.xMax(), anchored.y + rect.yMax()};
    const Vector2 minPoint{anchored.x + rect.xMin(), anchored.y + rect.yMin()};
    Log::Info("anchoredPosition : " + Text2(anchored));
    Log::Info("myRect.sizeDelta:" + Text2(myRect->sizeDelta));
    Log::Info("maxPoint :" + Text2(maxPoint));
    Log::Info("minPoint :" + Text2(minPoint));
    // Half the canvas width is the limit on both sides of its centre. With a canvas 10 wide and a
    // centred bubble 2 wide at x 4.5, the right edge is at 5.5, past 5, so x becomes 5 - 1 = 4.
    const float h = worldCanvas->rect().width * 0.5f;
    if (maxPoint.x > h) {
        myRect->SetAnchoredPosition({h - rect.width * 0.5f, anchored.y});
    } else if (minPoint.x < -h) {
        myRect->SetAnchoredPosition({rect.width * 0.5f - h, anchored.y});
    }
}

// 29.4 gives 29 + 1 = 30 and 0.3 gives 1; exactly 0 still gives 1.
int PimoCountDownBubble::ShownSecond(float sec) {
    return static_cast<int>(std::trunc(sec)) + 1;
}

void PimoCountDownBubble::OnSpawnCountDown(float sec) {
    const int n = ShownSecond(sec);
    // The event can come many times within one second; the clip restarts only when the number
    // differs.
    if (n != lastSec) {
        lastSec = n;
        if (ani) {
            ani->Play(SecChangeClip, 0, 0);
        }
    }
    if (countDown) {
        countDown->text = std::to_string(n);
    }
}

void PimoCountDownBubble::Show() {
    if (canvasGroup) {
        canvasGroup->alpha = 1;
    }
    if (ani) {
        ani->Play(StartClip, 0, 0);
    }
}

void PimoCountDownBubble::Close() {
    if (canvasGroup) {
        canvasGroup->alpha = 0;
    }
    // The next call's opening 30 then doesn't count as a change, and the start clip isn't replaced
    // by the pop.
    lastSec = FirstSecond;
    if (ani) {
        ani->Play(CloseClip);
    }
}
