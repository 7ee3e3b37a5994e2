#pragma once
// PanelGroup: a panel shown and hidden through its canvas group (alpha 1 or 0, input on or off), so its
// object stays active and keeps its subscriptions while it is hidden.

namespace platform {
class CanvasGroup;
}

class PanelGroup {
public:
    // Nothing without a group.
    static void SetShown(platform::CanvasGroup* group, bool shown);
    static bool IsShown(const platform::CanvasGroup* group);
};
