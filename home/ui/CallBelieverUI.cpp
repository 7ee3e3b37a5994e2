/*
 * Takes the panel from a pressed button to a granted call and keeps its button and countdown in
 * step with the believer manager. SetUp must come first: it stores the hub, wires the buttons and
 * subscribes to three manager events. Show rebuilds the icon row before revealing the panel;
 * WatchAd checks the crowd and hands over to OnRewardAdRewarded, which starts the spawning and
 * closes the panel. The manager's events then reach the three handlers at the end, which play the
 * ending clip and update the button and countdown.
 */
#include "home/ui/CallBelieverUI.h"

#include "core/data/NewPlayerData.h"
#include "core/data/StringTable.h"
#include "core/shell/Game.h"
#include "core/shell/GameConst.h"
#include "core/shell/GameUtility.h"
#include "core/shell/IFirebase.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "framework/input/UISensorClick.h"
#include "framework/ui/UIMessage.h"
#include "framework/ui/UISoundEffect.h"
#include "framework/ui/UIUtility.h"
#include "home/buildmode/BuildModeEffectIcon.h"
#include "home/temple/BelieverManager.h"
#include "home/temple/BelieverSpawner.h"
#include "home/temple/HomeManager.h"
#include "home/ui/CallTimeLeft.h"
#include "home/ui/PanelGroup.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

using namespace platform;

void CallBelieverUI::SetUp(HomeManager& hub) {
    homeManager = &hub;
    UpdateText();
    if (backBtn) {
        Zentrok::UIUtility::SetBtnScaleAni(*backBtn);
        Zentrok::UISensorClick::Setup(
            *backBtn, [this](Zentrok::UISensorClick&) { Close(); }, 0);
    }
    if (watchAdBtn) {
        Zentrok::UISensorClick::Setup(
            *watchAdBtn, [this](Zentrok::UISensorClick&) { WatchAd(); }, 0);
    }
    // The handlers capture this and the events belong to the manager class, not to this panel, so
    // the connections are kept as members and cut when the home scene ends.
    spawnSwitch = BelieverManager::OnAutoSpawnSwitch.Subscribe([this](bool on) { OnAutoSpawnSwitch(on); });
    cooldownSwitch =
        BelieverManager::OnAutoSpawnCDStateSwitch.Subscribe([this](bool on) { OnAutoSpawnCDStateSwitch(on); });
    cooldownCountDown = BelieverManager::OnSpawnCDCountDown.Subscribe([this](float sec) { OnSpawnCDCountDown(sec); });
    sceneEnd = hub.OnHomeSceneDestory.Subscribe([this] {
        spawnSwitch.Disconnect();
        cooldownSwitch.Disconnect();
        cooldownCountDown.Disconnect();
    });
    // Until the manager says a cooldown runs, the button is there to press.
    OnAutoSpawnCDStateSwitch(false);
    PanelGroup::SetShown(panelGroup.Get(), false);
}

void CallBelieverUI::UpdateText() {
    if (descriptionText) {
        descriptionText->text = StringTable::GetString(DescriptionKey);
    }
    if (watchAdText) {
        watchAdText->text = StringTable::GetString(WatchAdKey);
    }
}

void CallBelieverUI::Show() {
    if (OnOpen.HasSubscribers()) {
        OnOpen.Raise();
    }
    GameUtility::PlayUISoundEffect(Zentrok::UISoundEffect::Open);
    RebuildIcons();
    PanelGroup::SetShown(panelGroup.Get(), true);
}

void CallBelieverUI::Close() {
    GameUtility::PlayUISoundEffect(Zentrok::UISoundEffect::Back);
    PanelGroup::SetShown(panelGroup.Get(), false);
}

bool CallBelieverUI::IsShown() const {
    return PanelGroup::IsShown(panelGroup.Get());
}

// With no other kinds the group is hidden and the function returns before clearing, so icons from
// an earlier opening stay under the parent; code that reads the row has to look at iconGroup as
// well.
void CallBelieverUI::RebuildIcons() {
    const std::vector<std::string>& others = NewPlayerData::OtherBelievers();
    if (others.empty()) {
        if (iconGroup) {
            iconGroup->SetActive(false);
        }
        return;
    }
    if (iconGroup) {
        iconGroup->SetActive(true);
    }
    if (!believerIconParent) {
        return;
    }
    // Gone at the end of the frame; hidden now so the row shows only the new icons.
    for (const auto& old : believerIconParent->Children()) {
        old->SetActive(false);
        Object::Destroy(old.get());
    }
    for (const std::string& key : others) {
        GenBelieverIcon(key);
    }
    PlaceIcons(static_cast<int>(others.size()));
}

// Spreads the active children evenly around x = 0 and skips hidden ones, such as old icons
// awaiting destruction. The count must match the icons just made or the row sits off centre. With
// 4 icons and a spacing of 100 the middle index is 1.5, giving -150, -50, 50 and 150.
void CallBelieverUI::PlaceIcons(int count) {
    if (iconSpacing == 0 || !believerIconParent) {
        return;
    }
    int index = 0;
    for (const auto& icon : believerIconParent->Children()) {
        if (!icon->activeSelf()) {
            continue;
        }
        Transform& t = icon->transform();
        t.localPosition.x = (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * iconSpacing;
        ++index;
    }
}

void CallBelieverUI::GenBelieverIcon(const std::string& believerName) {
    if (!iconTemplate || !believerIconParent) {
        return;
    }
    GameObject* icon = Instantiate(iconTemplate, believerIconParent.Get());
    icon->name = believerName;
    // PlaceIcons skips inactive children, so the new icon has to be active before it runs.
    icon->SetActive(true);
    if (auto* effectIcon = icon->GetComponent<BuildModeEffectIcon>()) {
        effectIcon->SetUp(BelieverIconType, believerName);
    }
}

void CallBelieverUI::WatchAd() {
    Ref<const ::BelieverManager> manager = homeManager ? homeManager->believerManager : nullptr;
    const BelieverSpawner* spawner = manager != nullptr ? manager->spawner.Get() : nullptr;
    // The comparison is strict: with a maximum of 20, the call goes through at 20 believers and is
    // refused at 21. Without a manager or spawner the check is skipped.
    if (manager != nullptr && spawner != nullptr && manager->BelieverCount() > spawner->MaxBelieverCount()) {
        Zentrok::UIMessage::ShowMessageOK(StringTable::GetString(TooManyBelieversKey));
        return;
    }
    OnRewardAdRewarded();
}

void CallBelieverUI::OnRewardAdRewarded() {
    if (!Game::IsEditor()) {
        GameUtility::Firebase().LogEvent(GameConst::EventName_PimoSkillAD);
    }
    // Raised before StartAutoSpawn, so listeners run before this call has started the rush.
    if (OnReward.HasSubscribers()) {
        OnReward.Raise();
    }
    if (simpleAudioPlayer) {
        simpleAudioPlayer->PlayClips(GrantedClip);
    }
    if (homeManager && homeManager->believerManager != nullptr) {
        homeManager->believerManager->StartAutoSpawn();
    }
    UpdateText();
    Close();
}

void CallBelieverUI::OnAutoSpawnSwitch(bool isAuto) {
    if (!isAuto && simpleAudioPlayer) {
        simpleAudioPlayer->PlayClips(EndedClip);
    }
}

// True means the cooldown runs. Button and countdown are switched from the one flag in opposite
// directions, so they don't show together.
void CallBelieverUI::OnAutoSpawnCDStateSwitch(bool isSuicide) {
    if (watchAdBtn) {
        watchAdBtn->gameObject().SetActive(!isSuicide);
    }
    if (countDownText) {
        countDownText->gameObject().SetActive(isSuicide);
    }
}

void CallBelieverUI::OnSpawnCDCountDown(float sec) {
    if (countDownText) {
        countDownText->text = CallTimeLeft::Text(CountDownKey, sec);
    }
}
