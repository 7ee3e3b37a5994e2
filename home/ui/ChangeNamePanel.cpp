/*
 * Plays the panel's entrance, then checks a typed name and shows the outcome. SetUp wires the
 * buttons and records the widgets' resting poses; Show moves the widgets away from those poses and
 * tweens them back, blocking input until the confirm button has arrived. CheckName asks the rules,
 * reports through ShowMessage and stores an accepted name. The entrance tweens are kept in a list
 * so that FinishEntrance can complete them before another Show starts.
 */
#include "home/ui/ChangeNamePanel.h"

#include "core/data/NewPlayerData.h"
#include "core/data/StringTable.h"
#include "core/shell/GameUtility.h"
#include "core/shell/PlayerNameRules.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "framework/input/InteractMask.h"
#include "framework/input/UISensorClick.h"
#include "framework/input/UISensorUpDown.h"
#include "framework/services/Engine.h"
#include "framework/ui/TweenUtility.h"
#include "framework/ui/UISlideInEffect.h"
#include "framework/ui/UISoundEffect.h"
#include "home/temple/HomeManager.h"
#include "home/ui/SettingPanel.h"
#include "platform/anim/Animator.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;

void ChangeNamePanel::SetUp(HomeManager& hub) {
    homeManager = &hub;
    if (backBtn) {
        Zentrok::UISensorClick::Setup(
            *backBtn, [this](Zentrok::UISensorClick&) { Close(); }, 0);
    }
    if (okBtn) {
        Zentrok::UISensorClick::Setup(
            *okBtn, [this](Zentrok::UISensorClick& s) { CheckName(s); }, 0);
        Zentrok::UISensorUpDown::Setup(
            *okBtn, [](Zentrok::UISensorUpDown& s) { Zentrok::TweenUtility::ButtonDown(s.Entity()->transform()); },
            [](Zentrok::UISensorUpDown& s) { Zentrok::TweenUtility::ButtonUp(s.Entity()->transform()); }, 0);
    }
    CaptureRest();
}

// Show animates these same values, so they are read once, while the widgets still stand at rest.
// The known flag stops a second SetUp from taking half-finished positions as the rest poses; a
// missing widget keeps its default.
void ChangeNamePanel::CaptureRest() {
    if (rest.known) {
        return;
    }
    rest.known = true;
    if (blackBg) {
        rest.bgAlpha = blackBg->color.a;
    }
    if (backBtn) {
        rest.backBtnPosition = backBtn->transform().localPosition;
    }
    if (okBtn) {
        if (const auto* rect = okBtn->gameObject().transformAs<RectTransform>()) {
            rest.okY = rect->anchoredPosition().y;
        }
        if (const auto* group = okBtn->GetComponent<CanvasGroup>()) {
            rest.okAlpha = group->alpha;
        }
    }
}

void ChangeNamePanel::Show() {
    // A reopening mid-entrance first brings the last one to its end (and its mask release).
    FinishEntrance();
    if (input) {
        input->SetText("");
    }
    gameObject().SetActive(true);
    // Has to come after FinishEntrance: completing an old entrance lifts the block, which would
    // otherwise undo this one. The matching release hangs on the end of the new entrance.
    Zentrok::InteractMask::SetBlockRaycast(true);
    if (blackBg) {
        blackBg->color.a = 0;
        entrance.push_back(WidgetTweens::Fade(*blackBg, rest.bgAlpha, BgFadeSeconds));
    }
    if (backBtn) {
        Transform& back = backBtn->transform();
        back.localPosition = rest.backBtnPosition + Vector3(BackBtnFromX, 0, 0);
        entrance.push_back(Tweens::LocalMove(back, rest.backBtnPosition, BackBtnSeconds).SetEase(Ease::OutBack));
    }
    // SlideIn's result becomes the confirm button's delay. Without the effect it is 0.167 s, so
    // the button leaves rest.okY - 150 at 0.167 s and arrives at about 0.467 s, when the block is
    // lifted.
    const float d = slideInEffect ? slideInEffect->SlideIn(SlideInDelay) : SlideInDelay;
    RectTransform* ok = okBtn ? okBtn->gameObject().transformAs<RectTransform>() : nullptr;
    CanvasGroup* okGroup = okBtn ? okBtn->GetComponent<CanvasGroup>() : nullptr;
    if (okGroup != nullptr) {
        okGroup->alpha = 0;
        entrance.push_back(WidgetTweens::Fade(*okGroup, rest.okAlpha, OkFadeSeconds).SetDelay(d));
    }
    const auto release = [self = Ref<ChangeNamePanel>(this)] {
        if (self) {
            Zentrok::InteractMask::SetBlockRaycast(false);
        }
    };
    // The release rides on the button's move. With no button rect to move, a delayed call does it
    // instead, or input would stay blocked.
    if (ok != nullptr) {
        ok->SetAnchoredPosition({ok->anchoredPosition().x, rest.okY + OkFromY});
        entrance.push_back(WidgetTweens::AnchorPosY(*ok, rest.okY, OkMoveSeconds)
                               .SetDelay(d)
                               .SetEase(Ease::OutBack)
                               .OnComplete(release));
    } else {
        entrance.push_back(Tweens::DelayedCall(d, release, false).SetLink(&gameObject()));
    }
}

void ChangeNamePanel::FinishEntrance() {
    // The exchange empties the member list first, so the loop runs over a list of its own; true
    // completes a tween instead of leaving its widget midway.
    for (Tween& tween : std::exchange(entrance, {})) {
        tween.Kill(true);
    }
    if (slideInEffect) {
        slideInEffect->Finish();
    }
}

void ChangeNamePanel::Close() {
    GameUtility::PlayUISoundEffect(Zentrok::UISoundEffect::Back);
    gameObject().SetActive(false);
}

bool ChangeNamePanel::IsShown() const {
    return gameObject().activeSelf();
}

void ChangeNamePanel::CheckName(Zentrok::UISensorClick&) {
    CheckName(input ? input->text() : std::string());
}

void ChangeNamePanel::CheckName(const std::string& entered) {
    Log::Info(std::to_string(PlayerNameRules::Length(entered)));
    Log::Info(std::to_string(PlayerNameRules::Width(entered)));
    // A value is the string id of the reason for refusal, and nothing is stored then; no value
    // means the name passed.
    if (const std::optional<int> refused = PlayerNameRules::Check(entered)) {
        ShowMessage(*refused, true, "");
        return;
    }
    ShowMessage(AcceptedKey, false, entered);
    NewPlayerData::SetPlayerData(entered, NewPlayerData::Sex());
    if (homeManager && homeManager->settingPanel != nullptr) {
        homeManager->settingPanel->UpdateThanksPlayerName();
    }
}

bool ChangeNamePanel::IsContainsCharacterName(const std::string& candidate) {
    return PlayerNameRules::IsContainsCharacterName(candidate);
}

void ChangeNamePanel::ShowMessage(int id, bool isError, const std::string& formatArg) {
    if (message) {
        // The argument is the player's name: plain text, never read as markup.
        message->supportRichText = false;
        message->text = Format(StringTable::GetString(id), formatArg);
    }
    if (messageAni) {
        // Starting at time 0 replays the animation even when the previous result is still on show.
        messageAni->Play(MessageState, 0, 0);
    }
    if (simpleAudioPlayer) {
        simpleAudioPlayer->PlayClips(isError ? RefusedClip : AcceptedClip);
    }
    if (check) {
        check->SetActive(!isError);
    }
    if (cross) {
        cross->SetActive(isError);
    }
    if (isError && input) {
        Transform& field = input->transform();
        // A shake still running from the last refusal would leave the field displaced, and the new
        // shake would take that as its base. So it is stopped and x put back to 0, which this code
        // takes as the field's rest.
        Tweens::Kill(&field, false);
        field.localPosition.x = 0;
        Tweens::ShakePosition(field, ShakeSeconds, Vector3(ShakeStrengthX, 0, 0), ShakeVibrato, 0, false, true)
            .SetEase(Ease::Linear);
    }
}
