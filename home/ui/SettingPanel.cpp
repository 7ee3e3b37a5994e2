/*
 * Drives the settings sheet from wiring to closing. SetUp gives the buttons their click handlers
 * and enters the panel in the state dump, and OnDestroy takes it out again. Show puts every part
 * in its starting pose, masks input and starts the entrance, whose tweens are kept in one list;
 * the first slide-in group's callback lifts the mask. That list and the slide-in groups are what
 * FinishEntrance uses to cut an unfinished opening short before the next one begins.
 */
#include "home/ui/SettingPanel.h"

#include "core/data/NewPlayerData.h"
#include "core/shell/GameConst.h"
#include "core/shell/GameUtility.h"
#include "framework/input/InteractMask.h"
#include "framework/input/UISensorClick.h"
#include "framework/services/Engine.h"
#include "framework/ui/UISlideInEffect.h"
#include "framework/ui/UISoundEffect.h"
#include "framework/ui/UIUtility.h"
#include "home/temple/HomeManager.h"
#include "home/ui/ChangeNamePanel.h"
#include "home/ui/SettingsDump.h"
#include "platform/device/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

using namespace platform;

void SettingPanel::SetUp(HomeManager& hub) {
    homeManager = &hub;
    if (backBtn) {
        Zentrok::UIUtility::SetBtnScaleAni(*backBtn);
        Zentrok::UISensorClick::Setup(
            *backBtn, [this](Zentrok::UISensorClick&) { Close(); }, 0);
    }
    SetUpMainBtn();
    if (changeNamePanel) {
        changeNamePanel->SetUp(hub);
    }
    SetLanguageBtn();
    SettingsDump::Add(*this);
}

void SettingPanel::OnDestroy() {
    SettingsDump::Remove(*this);
}

void SettingPanel::SetUpMainBtn() {
    for (std::size_t i = 0; i < mainBtns.size(); ++i) {
        if (Graphic* button = mainBtns[i].Get()) {
            // The index in `mainBtns` becomes the sensor id that OnMainBtnClick switches on, so
            // the list's order must match the button constants. An empty slot is skipped but keeps
            // its number: with slot 1 empty, slot 2 is still `ChatGroupBtn`.
            Zentrok::UISensorClick::Setup(
                *button, [this](Zentrok::UISensorClick& s) { OnMainBtnClick(s); }, static_cast<int>(i));
        }
    }
}

void SettingPanel::OnMainBtnClick(Zentrok::UISensorClick& sensor) {
    switch (sensor.Id()) {
    case StoreBtn:
        Application::OpenURL(GameConst::Dorrel_Store());
        break;
    case AppPageBtn:
        Application::OpenURL(GameConst::Dorrel_Tap());
        break;
    case ChatGroupBtn:
        Application::OpenURL(GameConst::Dorrel_QQ());
        break;
    case NameBtn:
        if (changeNamePanel) {
            changeNamePanel->Show();
        }
        break;
    default:
        break;
    }
}

void SettingPanel::SetLanguageBtn() {
    const int current = Zentrok::Engine::LanguageId();
    for (std::size_t i = 0; i < languageBtns.size(); ++i) {
        if (Graphic* button = languageBtns[i].Get()) {
            // The whole colour is replaced, so the tint becomes white and only the alpha tells the
            // languages apart. With three buttons and language 1 the alphas are 0.5, 1, 0.5; an id
            // that matches no index dims them all.
            button->color = Color(1, 1, 1, static_cast<int>(i) == current ? 1.0f : OtherLanguageAlpha);
        }
    }
}

void SettingPanel::UpdateThanksPlayerName() {
    if (thanksPlayerName) {
        // The name is shown as typed: a name that looks like markup must not turn into markup.
        thanksPlayerName->supportRichText = false;
        thanksPlayerName->text = NewPlayerData::PlayerName();
    }
}

void SettingPanel::Show() {
    // A reopening mid-entrance first brings the last one to its end, so its mask release comes before
    // this opening masks input again.
    FinishEntrance();
    GameUtility::PlayUISoundEffect(Zentrok::UISoundEffect::Open);
    if (sheet) {
        sheet->SetActive(true);
    }
    UpdateThanksPlayerName();
    // Again at each opening: a scene started before the language was chosen set the buttons up too early.
    SetLanguageBtn();
    if (scroll) {
        scroll->SetVerticalNormalizedPosition(1);
    }
    // Input is masked before the tweens start; ReleaseMask is the counterpart, reached by the
    // first group's callback or by the delayed call that replaces it.
    Zentrok::InteractMask::SetBlockRaycast(true);
    RectTransform* bg = bgGroup ? bgGroup->gameObject().transformAs<RectTransform>() : nullptr;
    RectTransform* cover = enterBlack ? enterBlack->gameObject().transformAs<RectTransform>() : nullptr;
    // Both rects start at `EnterFromY` and rise together, so the cover stays over the background
    // while it fades. A missing one is left out without stopping the other.
    for (RectTransform* rect : {bg, cover}) {
        if (rect != nullptr) {
            rect->SetAnchoredPosition({0, EnterFromY});
            entrance.push_back(WidgetTweens::AnchorPosY(*rect, 0, EnterSeconds).SetEase(Ease::Linear));
        }
    }
    if (enterBlack) {
        // A previous entrance left the cover at alpha 0, so it is made opaque again before each
        // fade.
        enterBlack->color = Color(1, 1, 1, 1);
        entrance.push_back(WidgetTweens::Fade(*enterBlack, 0, EnterSeconds).SetEase(Ease::Linear));
    }
    if (bgGroup) {
        bgGroup->alpha = 0;
        entrance.push_back(WidgetTweens::Fade(*bgGroup, 1, EnterSeconds).SetEase(Ease::Linear));
    }
    Zentrok::UISlideInEffect* first = !slideInEffect.empty() ? slideInEffect[0].Get() : nullptr;
    if (first != nullptr) {
        // The callback holds a Ref and tests it, because the panel may be gone by the time the
        // group is in.
        first->SlideIn(FirstGroupDelay, [self = Ref<SettingPanel>(this)] {
            if (self) {
                self->ReleaseMask();
            }
        });
    } else {
        // Without its first group the sheet still gives input back when that group would have been in.
        entrance.push_back(Tweens::DelayedCall(
                               FirstGroupDelay, [this] { ReleaseMask(); }, false)
                               .SetLink(&gameObject()));
    }
    if (slideInEffect.size() > 1 && slideInEffect[1]) {
        slideInEffect[1]->SlideIn(SecondGroupDelay);
    }
}

void SettingPanel::FinishEntrance() {
    // The list is emptied before the first tween is killed, so `entrance` is already clear for the
    // next opening while the old tweens run to their end. Killing with `true` completes them,
    // which also runs the delayed mask release if it was still waiting.
    for (Tween& tween : std::exchange(entrance, {})) {
        tween.Kill(true);
    }
    for (const auto& group : slideInEffect) {
        if (group) {
            group->Finish();
        }
    }
}

void SettingPanel::ReleaseMask() {
    Zentrok::InteractMask::SetBlockRaycast(false);
}

// Only the sheet is switched off. The entrance list is left as it is, and the next Show clears it
// through FinishEntrance.
void SettingPanel::Close() {
    GameUtility::PlayUISoundEffect(Zentrok::UISoundEffect::Back);
    if (sheet) {
        sheet->SetActive(false);
    }
}

bool SettingPanel::IsShown() const {
    return sheet && sheet->activeSelf();
}
