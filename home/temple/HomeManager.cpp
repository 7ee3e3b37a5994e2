/*
 * Brings the home scene up and takes it down. Awake registers the hub, prepares the data and
 * passes itself to each wired part; Start begins the music and the fade. Later changes of the
 * auto-spawn switch come back through PlayBGM, which works out the clip afresh each time.
 * OnDestroy undoes the registration and the subscription before it tells the listeners.
 */
#include "home/temple/HomeManager.h"

#include "core/data/NewPlayerData.h"
#include "core/shell/GameUtility.h"
#include "framework/audio/IAudioPlayer.h"
#include "framework/services/Engine.h"
#include "home/buildmode/BuildModeManager.h"
#include "home/buildmode/BuildModeUI.h"
#include "home/buildmode/BuildingShopUI.h"
#include "home/temple/BelieverManager.h"
#include "home/temple/CoinBubbleManager.h"
#include "home/temple/HittingSchedule.h"
#include "home/temple/PimoBehaviour.h"
#include "home/temple/PimoSkillEffectController.h"
#include "home/ui/BelieverUI.h"
#include "home/ui/CallBelieverUI.h"
#include "home/ui/ChatUI.h"
#include "home/ui/GodsCallUI.h"
#include "home/ui/HomeUIManager.h"
#include "home/ui/PhotoModeUI.h"
#include "home/ui/SettingPanel.h"
#include "home/ui/TargetUI.h"

using namespace platform;

void HomeManager::Awake() {
    // Registered before the set-up steps, so anything they create can already find the hub.
    Zentrok::Engine::AddService(this);
    // The spawner's pool, built during the set-up, must already use the kinds of the current level.
    NewPlayerData::Instance().CheckNewBasicBeliever(NewPlayerData::Level());
    SetUpManagers();
    autoSpawnSwitch = ::BelieverManager::OnAutoSpawnSwitch.Subscribe([this](bool sw) { OnAutoSpawnSwitch(sw); });
}

void HomeManager::SetUpManagers() {
    // Here and below, an unwired part skips only its own step and the order of the others holds.
    if (homeUIManager) {
        homeUIManager->SetUp(*this);
    }
    if (pimoBehaviour) {
        pimoBehaviour->SetUp(*this);
    }
    if (buildModeManager) {
        buildModeManager->SetUp(*this);
    }
    if (buildingShopUI) {
        buildingShopUI->SetUp(*this);
    }
    if (buildModeUI) {
        buildModeUI->SetUp(*this);
    }
    if (believerManager) {
        believerManager->SetUp(*this);
    }
    if (coinBubbleManager) {
        coinBubbleManager->SetUp(*this);
    }
    if (hittingSchedule) {
        hittingSchedule->SetUp(*this);
    }
    if (chatUI) {
        chatUI->SetUp(*this);
    }
    if (settingPanel) {
        settingPanel->SetUp(*this);
    }
    // After the believer manager, whose spawner it hears.
    if (believerUI) {
        believerUI->SetUp(*this);
    }
    if (targetUI) {
        targetUI->SetUp(*this);
    }
    if (godsCallUI) {
        godsCallUI->SetUp(*this);
    }
    if (callBelieverUI) {
        callBelieverUI->SetUp(*this);
    }
    if (photoModeUI) {
        photoModeUI->SetUp(*this);
    }
    if (pimoSkill) {
        pimoSkill->SetUp(*this);
    }
}

void HomeManager::Start() {
    PlayBGM();
    GameUtility::Fade(false);
}

void HomeManager::OnDestroy() {
    // Another hub may have registered by now, for example when the next scene wakes before this
    // one is destroyed; its entry must stay.
    if (Zentrok::Engine::GetService<HomeManager>() == this) {
        Zentrok::Engine::RemoveService(this);
    }
    // Disconnected before the event is raised, so a listener that flips the switch can't start
    // music from a dying hub.
    autoSpawnSwitch.Disconnect();
    if (OnHomeSceneDestory.HasSubscribers()) {
        OnHomeSceneDestory.Raise();
    }
}

void HomeManager::OnAutoSpawnSwitch(bool) {
    // The argument is ignored because PlayBGM asks the believer manager, whose flag must therefore
    // be up to date by now.
    PlayBGM();
}

void HomeManager::PlayBGM() {
    std::shared_ptr<AudioClip> clip;
    if (believerManager && believerManager->IsAutoSpawn()) {
        clip = pimoBgm;
    } else if (const int chapter = NewPlayerData::Chapter();
               chapter >= 1 && chapter - 1 < static_cast<int>(bgms.size())) {
        // Chapter 1 plays bgms[0]. With three tracks chapter 3 plays bgms[2], while chapter 4
        // fails the test 3 < 3 and leaves the clip empty.
        clip = bgms[static_cast<std::size_t>(chapter - 1)];
    }
    // Without a clip no call is made, so the music track is left as it was.
    if (clip) {
        GameUtility::AudioPlayer().PlayAudio(MusicTrack, clip, 0);
    }
}
