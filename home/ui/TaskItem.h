#pragma once
// TaskItem: one row of the target screen: the quest's text, award and progress, and its claim button.
// A claim pays through the task engine at once; the ten coins that fly to the money counter only show it.
//
// The row's states: "TaskItem_Idle" (counting), "TaskItem_ChangeToDone" (the done animation, then
// "TaskItem_Done" with the claim button), "TaskItem_ChangeToReceived" (takes the button away at once,
// then "TaskItem_Received").

#include "core/data/TableRows.h"
#include "platform/core/Event.h"
#include "platform/core/Statics.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class Animator;
class CanvasGroup;
class GameObject;
class Image;
class Prefab;
class Text;
class Transform;
} // namespace platform
namespace Zentrok {
class SimpleAudioPlayer;
}
class TaskAdItem;
class TaskListener;
class TaskManager;

class TaskItem final : public platform::Component {
public:
    static constexpr const char* ClassName = "TaskItem";
    static constexpr const char* IdleState = "TaskItem_Idle";
    static constexpr const char* DoneState = "TaskItem_Done";
    static constexpr const char* ChangeToDoneState = "TaskItem_ChangeToDone";
    static constexpr const char* ChangeToReceivedState = "TaskItem_ChangeToReceived";
    static constexpr const char* ReceivedState = "TaskItem_Received";
    // Clip events of the row's states.
    static constexpr const char* IdleLookEvent = "IdleLook";
    static constexpr const char* DoneLookEvent = "DoneLook";
    static constexpr const char* ReceivedLookEvent = "ReceivedLook";
    static constexpr const char* GenLightRingEvent = "GenLightRing";
    static constexpr const char* ShakeTargetUIEvent = "ShakeTargetUI";
    static constexpr const char* AdBarClosedLog = "關閉對應的AD BAR";
    static constexpr int AwardText = 1403;
    static constexpr int ClaimClip = 1;
    static constexpr int CoinClip = 2;
    static constexpr int FlyingCoins = 10;
    static constexpr double CoinSpread = 0.08;
    static constexpr double CoinRemoveDelay = 0.05;

    static inline TaskManager* taskManager = nullptr;

    std::optional<QuestData> questData;
    platform::Ref<TaskAdItem> taskAdItem;
    platform::Ref<Zentrok::SimpleAudioPlayer> simpleAudioPlayer;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::Animator> ani;
    platform::Ref<platform::Text> infoTxt;
    platform::Ref<platform::Text> awardTxt;
    platform::Ref<platform::Text> progressTxt;
    platform::Ref<platform::Image> getAwardBtn;
    // Shown once the award is received.
    platform::Ref<platform::GameObject> receivedMark;
    platform::Ref<platform::Transform> startTrans;
    std::shared_ptr<platform::Prefab> lightRingTemplate;
    std::shared_ptr<platform::Prefab> coinTemplate;
    float expoCircleRange = 30;
    float expoCircleTime = 0.5f;
    float flyTime = 1;
    std::shared_ptr<TaskListener> listener;

    void SetUp(TaskAdItem& adItem);
    void SetData(const QuestData& data, bool isRecevied);
    void Show(bool isShow);
    bool IsShown() const;
    void ShowChangeToDoneAni();
    void OnClick_GetAward();
    void ExpoCoin();
    void UpdateProgress(int value);
    void Listener_OnDoneQuest();
    void GenLightRing();
    void ShakeTargetUI();
    // Coins still flying from the last claims.
    int FlyingCoinCount() const { return flyingCoins; }

    // Whether the claim button and the received look were last shown.
    bool ClaimButtonShown() const { return claimButtonShown; }
    bool ReceivedShown() const { return receivedShown; }

    void Awake() override;
    void OnDisable() override;

private:
    void DropListener();
    void SetLook(bool claimable, bool received);
    void OnCoinArrived(platform::GameObject& coin, bool last);

    static inline const platform::StaticReset sharedReset{"TaskItem", [] { taskManager = nullptr; }};
    platform::ScopedConnection progressConnection;
    platform::ScopedConnection adBarConnection;
    bool claimButtonShown = false;
    bool receivedShown = false;
    int flyingCoins = 0;
};
