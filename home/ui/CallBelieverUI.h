#pragma once
// CallBelieverUI: the bunny's call panel, opened by a press on the bunny once the player is past level 4.
// Its button starts the bunny's call (a rush of believers, then a cooldown) at once, unless the temple
// ground already holds more believers than its maximum. While the cooldown runs the panel shows the time
// left instead of the button. A row shows the player's other believer kinds.

#include "platform/core/Event.h"
#include "platform/core/Statics.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <string>

namespace platform {
class CanvasGroup;
class GameObject;
class Graphic;
class Prefab;
class Text;
class Transform;
} // namespace platform
namespace Zentrok {
class SimpleAudioPlayer;
}
class HomeManager;

class CallBelieverUI final : public platform::Component {
public:
    static constexpr const char* ClassName = "CallBelieverUI";
    static constexpr int DescriptionKey = 1514;
    static constexpr int WatchAdKey = 1515;
    static constexpr int CountDownKey = 1507;
    static constexpr int TooManyBelieversKey = 1510;
    static constexpr int GrantedClip = 0;
    static constexpr int EndedClip = 1;
    // The effect icons' type of a believer kind.
    static constexpr int BelieverIconType = 2;

    platform::Ref<HomeManager> homeManager;
    platform::Ref<platform::Graphic> backBtn;
    platform::Ref<platform::Graphic> watchAdBtn;
    platform::Ref<platform::Text> countDownText;
    platform::Ref<platform::GameObject> iconGroup;
    platform::Ref<platform::Transform> believerIconParent;
    // One icon, carrying a BuildModeEffectIcon.
    std::shared_ptr<platform::Prefab> iconTemplate;
    // The row's icons stand this far apart, centred on the parent (0 leaves them where the template puts them).
    float iconSpacing = 0;
    platform::Ref<platform::Text> descriptionText;
    platform::Ref<platform::Text> watchAdText;
    // Clip 0 when the call is granted, clip 1 when it ends.
    platform::Ref<Zentrok::SimpleAudioPlayer> simpleAudioPlayer;
    // Shows and hides the panel; the component's object stays active so its subscriptions live.
    platform::Ref<platform::CanvasGroup> panelGroup;

    // Raised each time the panel opens.
    static inline platform::Event<> OnOpen;
    // Raised each time the bunny's call is granted (the "usePimo" quest hears it).
    static inline platform::Event<> OnReward;

    // The hub's set-up step: texts, both buttons and the believer manager's call events.
    void SetUp(HomeManager& hub);
    void UpdateText();
    void Show();
    void Close();
    bool IsShown() const;
    // The call button: refused with message 1510 while more believers than the maximum stand on the ground.
    void WatchAd();
    void OnRewardAdRewarded();
    void GenBelieverIcon(const std::string& believerName);
    void OnAutoSpawnSwitch(bool isAuto);
    void OnAutoSpawnCDStateSwitch(bool isSuicide);
    void OnSpawnCDCountDown(float sec);

private:
    void RebuildIcons();
    void PlaceIcons(int count);

    platform::ScopedConnection spawnSwitch;
    platform::ScopedConnection cooldownSwitch;
    platform::ScopedConnection cooldownCountDown;
    platform::ScopedConnection sceneEnd;

    static inline const platform::StaticReset eventsReset{"CallBelieverUI events", [] {
                                                              OnOpen.Clear();
                                                              OnReward.Clear();
                                                          }};
};
