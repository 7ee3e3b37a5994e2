#pragma once
// TaskAdItem: the advert bar under a target-screen row. A rewarded video watched to its end finishes the
// row's quest as if its goal was reached.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <memory>

namespace platform {
class Image;
class Text;
} // namespace platform
class TaskListener;

class TaskAdItem final : public platform::Component {
public:
    static constexpr const char* ClassName = "TaskAdItem";
    static constexpr int DescriptionText = 1407;

    // The row's quest; set before the bar is shown.
    std::shared_ptr<TaskListener> listener;
    platform::Ref<platform::Text> description;
    platform::Ref<platform::Image> adBtn;

    // The text and the button's click and press feedback.
    void Awake() override;
    void Show(bool isShow);
    void SetData(std::shared_ptr<TaskListener> taskListener) { listener = std::move(taskListener); }
    void WatchRewardAd();
    void OnRewardAdRewarded();
};
