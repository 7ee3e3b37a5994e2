/*
 * Binds one quest to a row and carries it from counting to claimed. SetData fills the texts,
 * subscribes to the quest's listener and picks the animation state; from then on value changes
 * rewrite the progress, and clip events switch the claim button and received mark through SetLook.
 * A click claims through the listener first, and only a successful claim starts the sound, the
 * animation and the coins. The task manager pointer is shared by all rows and also leads to the
 * screen that coins and light rings are placed under.
 */
#include "home/ui/TaskItem.h"

#include "core/data/StringTable.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "framework/input/UISensorClick.h"
#include "framework/input/UISensorUpDown.h"
#include "framework/services/Engine.h"
#include "framework/ui/TweenUtility.h"
#include "home/tasks/TaskListener.h"
#include "home/tasks/TaskManager.h"
#include "home/temple/CoinLightManager.h"
#include "home/temple/HomeManager.h"
#include "home/ui/HomeUIManager.h"
#include "home/ui/PanelGroup.h"
#include "home/ui/QuestInfoText.h"
#include "home/ui/TargetUI.h"
#include "home/ui/TaskAdItem.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

using namespace platform;

namespace {

std::string Progress(int value, int goal) {
    return std::to_string(value) + "/" + std::to_string(goal);
}

} // namespace

// The clips drive the look by event name, so these names must match the events in the row's clips.
// The last call gives a neutral look until a clip speaks.
void TaskItem::Awake() {
    AnimationEvents::Register(*this, IdleLookEvent, [this] { SetLook(false, false); });
    AnimationEvents::Register(*this, DoneLookEvent, [this] { SetLook(true, false); });
    AnimationEvents::Register(*this, ReceivedLookEvent, [this] { SetLook(false, true); });
    AnimationEvents::Register(*this, GenLightRingEvent, [this] { GenLightRing(); });
    AnimationEvents::Register(*this, ShakeTargetUIEvent, [this] { ShakeTargetUI(); });
    SetLook(false, false);
}

// A disabled row stops hearing its quest but keeps the listener pointer; it takes a new SetData to
// subscribe again.
void TaskItem::OnDisable() {
    DropListener();
}

void TaskItem::SetUp(TaskAdItem& adItem) {
    // Stored before the button check, so a row without a claim button still controls its advert
    // bar.
    taskAdItem = &adItem;
    if (!getAwardBtn) {
        return;
    }
    Zentrok::UISensorUpDown::Setup(
        *getAwardBtn, [](Zentrok::UISensorUpDown& s) { Zentrok::TweenUtility::ButtonDown(s.Entity()->transform()); },
        [](Zentrok::UISensorUpDown& s) { Zentrok::TweenUtility::ButtonUp(s.Entity()->transform()); }, 0);
    Zentrok::UISensorClick::Setup(
        *getAwardBtn, [this](Zentrok::UISensorClick&) { OnClick_GetAward(); }, 0);
}

void TaskItem::DropListener() {
    progressConnection.Disconnect();
    adBarConnection.Disconnect();
}

// Rebinds the row to a quest, and may be called again on the same row. The old subscriptions go
// first, so the previous quest can no longer write into these texts. The animator must be set, as
// every path plays a state on it.
void TaskItem::SetData(const QuestData& data, bool isRecevied) {
    DropListener();
    listener.reset();
    questData = data;
    if (infoTxt) {
        infoTxt->text = QuestInfoText(data);
    }
    if (awardTxt) {
        awardTxt->text = Format(StringTable::GetString(AwardText), data.Award());
    }
    if (progressTxt) {
        progressTxt->text = "0/" + std::to_string(data.Value());
    }
    // A received row returns before any lookup, so its listener stays null and a click on it can
    // claim nothing.
    if (isRecevied) {
        ani->Play(ReceivedState, 0, 0);
        return;
    }
    // The listener is looked up by type and target joined into one key. A null result, also given
    // when no task manager is set, leaves the row idle with the "0/goal" text from above.
    listener = taskManager != nullptr ? taskManager->GetTaskListener(data.Type() + data.Target()) : nullptr;
    if (!listener) {
        ani->Play(IdleState, 0, 0);
        return;
    }
    // Only a quest that offers an advert and is still uncompleted gets the bar. The subscription
    // comes before the bar is shown, so finishing the quest by any route hides it.
    if (data.Ad() == 1 && listener->State == TaskState::Uncompleted && taskAdItem) {
        adBarConnection = listener->SubscribeDoneQuest([this] { Listener_OnDoneQuest(); });
        // The bar knows its quest before it can be pressed.
        taskAdItem->SetData(listener);
        taskAdItem->Show(true);
    }
    // Value changes are only heard from here on, so the current value is written by hand right
    // after; 3 of 10 reads "3/10".
    progressConnection = listener->SubscribeValueChange([this](int value) { UpdateProgress(value); });
    if (progressTxt) {
        progressTxt->text = Progress(listener->Value(), data.Value());
    }
    switch (listener->State) {
    case TaskState::Completed:
        ani->Play(DoneState, 0, 0);
        break;
    case TaskState::Received:
        ani->Play(ReceivedState, 0, 0);
        break;
    default:
        // A quest in state 1 waits for its done animation.
        ani->Play(IdleState, 0, 0);
        break;
    }
}

void TaskItem::Show(bool isShow) {
    PanelGroup::SetShown(canvasGroup.Get(), isShow);
}

bool TaskItem::IsShown() const {
    return PanelGroup::IsShown(canvasGroup.Get());
}

void TaskItem::ShowChangeToDoneAni() {
    ani->Play(ChangeToDoneState, 0, 0);
}

// The listener passes only the new value; the goal comes from the quest data stored by SetData.
void TaskItem::UpdateProgress(int value) {
    if (progressTxt && questData) {
        progressTxt->text = Progress(value, questData->Value());
    }
}

// Only hides the bar. The row's done animation is started separately, through ShowChangeToDoneAni.
void TaskItem::Listener_OnDoneQuest() {
    Log::Info(AdBarClosedLog);
    if (taskAdItem) {
        taskAdItem->Show(false);
    }
}

void TaskItem::OnClick_GetAward() {
    // Only a quest waiting for its claim pays; a second tap before the row's animation ends pays nothing.
    if (!listener || !listener->GetAward()) {
        return;
    }
    if (simpleAudioPlayer) {
        simpleAudioPlayer->PlayClips(ClaimClip);
    }
    // The button goes with the claim, not a frame later with the clip.
    SetLook(false, true);
    ani->Play(ChangeToReceivedState, 0, 0);
    ExpoCoin();
}

// Spawns the coins under the target screen rather than under the row, bursts them around the claim
// button and sends them to the money counter. It is display only, so returning early when
// something is missing costs the player nothing.
void TaskItem::ExpoCoin() {
    if (!coinTemplate || !getAwardBtn || taskManager == nullptr || !taskManager->TargetUI) {
        return;
    }
    Transform& screen = taskManager->TargetUI->transform();
    const Vector3 start = getAwardBtn->transform().position();
    // If the hub or its counter can't be found, the target stays at the button and the coins fly
    // back to where they started.
    Vector3 money = start;
    // Rows are made by the quest list: they look the hub up in the service registry.
    if (const HomeManager* hub = Zentrok::Engine::GetService<HomeManager>()) {
        if (const Ref<::HomeUIManager> hud = hub->homeUIManager; hud != nullptr && hud->moneyPos) {
            money = hud->moneyPos->position();
        }
    }
    // Only x and y come from the counter; the depth is the row's own.
    money.z = transform().position().z;
    for (int i = 0; i < FlyingCoins; ++i) {
        GameObject* coin = Instantiate(coinTemplate, &screen);
        if (coin == nullptr) {
            continue;
        }
        ++flyingCoins;
        Transform& t = coin->transform();
        t.SetPosition(start);
        t.localRotation = Quaternion::identity();
        // A random point in a circle of radius expoCircleRange, so the coins spread unevenly
        // around the button.
        const Vector2 burst = Random::insideUnitCircle() * expoCircleRange;
        Tweens::Move(t, {start.x + burst.x, start.y + burst.y, start.z}, expoCircleTime)
            .SetEase(Ease::OutCubic)
            .SetLink(coin);
        // Only the coin at index 9 carries the flag, so a claim flashes at most once. The delays
        // are random, so other coins may still be flying at that moment.
        const bool last = i == FlyingCoins - 1;
        // The flight waits for the burst to end. With the default times it starts 0.5 to 0.58
        // seconds after the claim and lasts 1 second, so coins land after 1.5 to 1.58 seconds.
        Tweens::Move(t, money, flyTime)
            .SetDelay(expoCircleTime + Random::Range(0.0f, static_cast<float>(CoinSpread)))
            .SetEase(Ease::InCirc)
            .SetLink(coin)
            .OnComplete([self = Ref<TaskItem>(this), coinRef = Ref<GameObject>(coin), last] {
                // The row or the coin may be gone by the time the flight ends, so both are checked
                // before use.
                if (self && coinRef) {
                    self->OnCoinArrived(*coinRef, last);
                }
            });
    }
}

void TaskItem::OnCoinArrived(GameObject& coin, bool last) {
    // Balances the increment made when the coin was spawned, which lets FlyingCoinCount cover
    // several overlapping claims.
    --flyingCoins;
    if (simpleAudioPlayer) {
        simpleAudioPlayer->PlayClips(CoinClip);
    }
    Object::Destroy(&coin, CoinRemoveDelay);
    // The award was credited at the claim; the flash only shows its arrival.
    if (last) {
        CoinLightManager::ShowCoinLight();
    }
}

void TaskItem::GenLightRing() {
    if (!lightRingTemplate || taskManager == nullptr || !taskManager->TargetUI) {
        return;
    }
    GameObject* ring = Instantiate(lightRingTemplate, &taskManager->TargetUI->transform());
    if (ring != nullptr) {
        // The ring is a child of the screen, so it is moved to the row by world position:
        // startTrans if set, else the row itself.
        ring->transform().SetPosition(startTrans ? startTrans->position() : transform().position());
        ring->transform().localRotation = Quaternion::identity();
    }
}

void TaskItem::ShakeTargetUI() {
    if (taskManager != nullptr && taskManager->TargetUI) {
        taskManager->TargetUI->ShakeTargetUI();
    }
}

// The flags are stored even when the button or mark is not set, so ClaimButtonShown and
// ReceivedShown report the look last asked for. Callers never pass true for both.
void TaskItem::SetLook(bool claimable, bool received) {
    claimButtonShown = claimable;
    receivedShown = received;
    if (getAwardBtn) {
        getAwardBtn->gameObject().SetActive(claimable);
    }
    if (receivedMark) {
        receivedMark->SetActive(received);
    }
}
