#pragma once
// ScrollBarVisibleControl: shows a list's scroll bar while it scrolls and fades it out once the list
// has been still for `scrollBarShowTime` seconds.

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class CanvasGroup;
class ScrollRect;
} // namespace platform

namespace Zentrok {

class ScrollBarVisibleControl : public platform::Component {
public:
    static constexpr double FadeOutSeconds = 0.3;

    platform::Ref<platform::CanvasGroup> scrollBarGroup;
    float scrollBarShowTime = 1;
    // Game time of the last scroll or fade start.
    float lastScrollTime = 0;

    // Listens to the list's scroll event for as long as this component lives (the scene's binding).
    void Watch(platform::ScrollRect& list);

    void OnEnable() override;
    void Update() override;
    void OnScrollRectScroll(platform::Vector2 position);

private:
    platform::ScopedConnection scroll_;
};

} // namespace Zentrok
