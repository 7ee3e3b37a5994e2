#pragma once
// PimoTalk: the bunny's speech bubble on the home scene's world canvas. While the bunny idles it opens
// now and then with a line of the bunny talk table, picked for the time of day (or any time, with even
// chances), and keeps its box inside the canvas's width.
//
// Slots by local time: 05:00-08:30 breakfast, 11:30-13:30 lunch, 17:30-19:59 dinner, otherwise any time
// (both ends of each range included). "sleep" lines exist in the table but no hour picks them.

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/AnimationCurve.h"

#include <array>
#include <string>

namespace platform {
class CanvasGroup;
class RectTransform;
class Text;
} // namespace platform
class PimoBehaviour;

class PimoTalk final : public platform::Component {
public:
    static constexpr const char* ClassName = "PimoTalk";
    static constexpr float HeightOverBunny = 1.722f;
    // The box is drawn at this share of its size.
    static constexpr float BoxScale = 0.75f;
    static constexpr double FadeInSeconds = 0.3;
    static constexpr double FadeOutSeconds = 0.5;

    enum class TimeGap { Breakfast = 0, Lunch = 1, Dinner = 2, Sleeping = 3, Anytime = 4 };

    platform::Ref<platform::RectTransform> worldCanvas;
    platform::Ref<platform::RectTransform> talkBox;
    platform::Ref<PimoBehaviour> pimo;
    platform::Ref<platform::Text> pimoTalk;
    platform::Ref<platform::CanvasGroup> talkGroup;
    platform::AnimationCurve aniCurve;
    platform::Vector3 lastSetPos{1, 1, 1};
    static constexpr const char* breakfast = "breakfast";
    static constexpr const char* lunch = "lunch";
    static constexpr const char* dinner = "dinner";
    static constexpr const char* sleep = "sleep";
    static constexpr const char* anytime = "anytime";
    static constexpr std::array<const char*, 5> timeGap{breakfast, lunch, dinner, sleep, anytime};
    float showDuration = 0.5f;

    // Transparent, with the first line ready.
    void Start() override;
    void OnDestroy() override;

    void SetPos(platform::Vector3 pos);
    void Talk();
    void CloseTalk();
    void SetTalkText();
    // The slot of the local time now (written to the log).
    static TimeGap GetTimeGap();
    // The slot of a local hour and minute.
    static TimeGap TimeGapAt(int hour, int minute);
    void CheckPos();
};
