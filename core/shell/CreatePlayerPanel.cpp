/*
 * Runs the screen where a new player picks a character and enters a name. Awake starts the music
 * and ties the buttons to SelectSex and CheckName. A refused name shows its message and leaves the
 * panel open for another try. An accepted one sets isAccepted, which closes both handlers, stores
 * the player and moves to the story scene after a delay.
 */
#include "core/shell/CreatePlayerPanel.h"

#include "core/data/NewPlayerData.h"
#include "core/data/StringTable.h"
#include "core/shell/GameConst.h"
#include "core/shell/GameUtility.h"
#include "core/shell/PlayerNameRules.h"
#include "framework/audio/IAudioPlayer.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "framework/input/UISensorClick.h"
#include "framework/input/UISensorDown.h"
#include "framework/input/UISensorUpDown.h"
#include "framework/ui/TweenUtility.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

#include <string>

using namespace platform;
using Zentrok::UISensorClick;
using Zentrok::UISensorDown;
using Zentrok::UISensorUpDown;

void CreatePlayerPanel::Awake() {
    GameUtility::AudioPlayer().PlayAudio(MusicTrack, bgm, 0);
    // Both buttons share this handler; the id given at setup, Boy or Girl, tells them apart.
    auto select = [this](UISensorDown& sensor) { SelectSex(sensor); };
    UISensorDown::Setup(*boyBtn, select, Boy);
    UISensorDown::Setup(*girlBtn, select, Girl);
    Transform& okTransform = okBtn->transform();
    // okTransform is itself a reference, so the lambdas refer to the button's Transform and not to
    // a local of Awake.
    UISensorUpDown::Setup(
        *okBtn, [&okTransform](UISensorUpDown&) { Zentrok::TweenUtility::ButtonDown(okTransform); },
        [&okTransform](UISensorUpDown&) { Zentrok::TweenUtility::ButtonUp(okTransform); }, 0);
    UISensorClick::Setup(
        *okBtn, [this](UISensorClick& sensor) { CheckName(sensor); }, 0);
}

void CreatePlayerPanel::SelectSex(UISensorDown& sensor) {
    // Pressing the character already chosen does nothing, so neither the sound nor the animation
    // starts again.
    if (isAccepted || sensor.Id() == sex) {
        return;
    }
    GameUtility::PlayUISoundEffect(Zentrok::UISoundEffect::Button_1);
    sex = sensor.Id();
    ShowSex(sex);
    ani->Play(ChangeSexState, 0, 0);
}

void CreatePlayerPanel::ShowSex(int chosen) {
    const bool boy = chosen == Boy;
    boyCharacter->SetActive(boy);
    girlCharacter->SetActive(!boy);
    // In each group element 0 is shown while that character is chosen and element 1 while it is
    // not; at() throws if a group has fewer than two.
    boySelectGroup.at(0)->SetActive(boy);
    boySelectGroup.at(1)->SetActive(!boy);
    girlSelectGroup.at(0)->SetActive(!boy);
    girlSelectGroup.at(1)->SetActive(boy);
}

void CreatePlayerPanel::CheckName(UISensorClick&) {
    if (isAccepted) {
        return;
    }
    const std::string entered = input->text();
    Log::Info(std::to_string(PlayerNameRules::Length(entered)));
    Log::Info(std::to_string(PlayerNameRules::Width(entered)));
    // Check returns the string-table key of the refusal message, or nothing when the name is
    // accepted.
    if (const std::optional<int> refused = PlayerNameRules::Check(entered)) {
        ShowErrorMessage(*refused);
        audioForAnimation->PlayClips(ErrorClip);
        return;
    }
    // Set before anything is stored, so another click during the delay cannot store the player or
    // schedule the scene change twice.
    isAccepted = true;
    okBtn->raycastTarget = false;
    input->interactable = false;
    audioForAnimation->PlayClips(AcceptedClip);
    NewPlayerData::SetPlayerData(entered, sex);
    ani->Play(ExitState);
    NewPlayerData::FirstInGame();
    // The callback uses `this`, so the delayed call is linked to the panel's object.
    Tweens::DelayedCall(NextSceneDelay, [this] { LoadNextScene(); }).SetLink(&gameObject());
}

void CreatePlayerPanel::ShowErrorMessage(int id) {
    errorMessage->text = StringTable::GetString(id);
    ani->Play(ErrorState);
    Transform& field = input->transform();
    // A second refusal can arrive while the field is still shaking. The old shake is stopped first
    // and x put back to 0, or the new one would start off centre; x is enough because the shake
    // has no strength on y or z.
    Tweens::Kill(&field, false);
    field.localPosition.x = 0;
    Tweens::ShakePosition(field, ShakeSeconds, Vector3(ShakeStrengthX, 0, 0), ShakeVibrato, 0, false, true)
        .SetEase(Ease::Linear);
}

bool CreatePlayerPanel::IsContainsCharacterName(const std::string& name) {
    return PlayerNameRules::IsContainsCharacterName(name);
}

void CreatePlayerPanel::LoadNextScene() {
    GameUtility::SwitchSceneWithFade(GameConst::Scene_Story);
}
