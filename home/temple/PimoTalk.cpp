/*
 * Prepares a line while the bubble is invisible, opens it on Talk and prepares the next one when
 * CloseTalk has faded it out. The bunny's talk routine sets the rhythm; SetPos follows the bunny's
 * stand and centres the box, and CheckPos shifts the box when it reaches past the canvas. The
 * alpha of talkGroup also tells CloseTalk whether there is something to close.
 */
#include "home/temple/PimoTalk.h"

#include "core/data/TableManager.h"
#include "home/temple/PimoTalkDump.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <vector>

using namespace platform;

void PimoTalk::Start() {
    PimoTalkDump::Add(*this);
    if (talkGroup) {
        talkGroup->alpha = 0;
    }
    SetTalkText();
}

void PimoTalk::OnDestroy() {
    PimoTalkDump::Remove();
}

PimoTalk::TimeGap PimoTalk::TimeGapAt(int hour, int minute) {
    // Minutes since midnight make the ranges plain comparisons: 8:30 is 510 and still breakfast,
    // 8:31 is 511 and any time.
    const int at = hour * 60 + minute;
    auto within = [at](int fromHour, int fromMinute, int toHour, int toMinute) {
        return at >= fromHour * 60 + fromMinute && at <= toHour * 60 + toMinute;
    };
    if (within(5, 0, 8, 30)) {
        return TimeGap::Breakfast;
    }
    if (within(11, 30, 13, 30)) {
        return TimeGap::Lunch;
    }
    if (within(17, 30, 19, 59)) {
        return TimeGap::Dinner;
    }
    return TimeGap::Anytime;
}

PimoTalk::TimeGap PimoTalk::GetTimeGap() {
    const DateTime now = Clock::LocalNow();
    Log::Info("Pimo talk time : " + now.ToString());
    return TimeGapAt(now.Hour(), now.Minute());
}

void PimoTalk::SetTalkText() {
    // Half the draws skip the clock. Outside the meal ranges GetTimeGap gives Anytime as well, so
    // both halves then agree.
    const TimeGap slot = Random::Range(0, 2) == 0 ? TimeGap::Anytime : GetTimeGap();
    // The enum's number is the index into timeGap, so the two must keep the same order.
    const std::string slotName = timeGap.at(static_cast<std::size_t>(slot));
    std::vector<const std::string*> lines;
    if (TableManager::HasInstance()) {
        // The list holds pointers to the texts, so rows are taken by reference; a copied row would
        // leave them dangling.
        for (const auto& row : TableManager::PimoTalk()) {
            if (row.Time() == slotName) {
                lines.push_back(&row.TalkText());
            }
        }
    }
    // Without a matching line the previous text stays.
    if (lines.empty() || !pimoTalk) {
        return;
    }
    pimoTalk->text = *lines[static_cast<std::size_t>(Random::Range(0, static_cast<int>(lines.size())))];
}

void PimoTalk::Talk() {
    if (!talkGroup) {
        return;
    }
    CheckPos();
    // A closing fade still running would pull the alpha down again, and its completion would
    // change the line while it is being read.
    Tweens::Kill(talkGroup.Get());
    talkGroup->alpha = 0;
    transform().localScale = {1, 0, 1};
    WidgetTweens::Fade(*talkGroup, 1, FadeInSeconds).SetEase(Ease::OutQuad);
    Tweens::ScaleY(transform(), 1, showDuration).SetEase(aniCurve);
}

void PimoTalk::CloseTalk() {
    if (!talkGroup || talkGroup->alpha <= 0) {
        return;
    }
    // An opening still under way would bring the bubble back.
    Tweens::Kill(talkGroup.Get());
    // Waits for the fade to end, so the new line and the box's return to the centre aren't seen.
    WidgetTweens::Fade(*talkGroup, 0, FadeOutSeconds).SetEase(Ease::OutQuad).OnComplete([this] {
        SetPos(lastSetPos);
        SetTalkText();
    });
}

void PimoTalk::SetPos(Vector3 pos) {
    lastSetPos = pos;
    transform().SetPosition({pos.x, pos.y + HeightOverBunny, transform().position().z});
    if (talkBox) {
        Vector3 local = talkBox->localPosition;
        // Undoes the sideways shift of the last CheckPos, so that shifts don't add up.
        local.x = 0;
        talkBox->localPosition = local;
    }
}

void PimoTalk::CheckPos() {
    auto* bubble = gameObject().transformAs<RectTransform>();
    if (bubble == nullptr || !talkBox || !worldCanvas) {
        return;
    }
    const Vector2 own = bubble->anchoredPosition();
    const Vector2 box = talkBox->anchoredPosition();
    const Rect rect = talkBox->rect();
    // Box edges are scaled before the bubble's own position is added: a centred box 4 wide on a
    // bubble at x 4 reaches 2 * 0.75 + 4 = 5.5, past the limit of 5 on a canvas 10 wide.
    const float maxX = (box.x + rect.xMax()) * BoxScale + own.x;
    const float minX = (box.x + rect.xMin()) * BoxScale + own.x;
    const float h = worldCanvas->rect().width * 0.5f;
    const float halfBox = rect.width * BoxScale * 0.5f;
    if (maxX > h) {
        talkBox->SetAnchoredPosition({h - halfBox - own.x, box.y});
    } else if (minX < -h) {
        talkBox->SetAnchoredPosition({halfBox - h - own.x, box.y});
    }
}
