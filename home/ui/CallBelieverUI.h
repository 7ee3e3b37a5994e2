#pragma once
// CallBelieverUI: the bunny's call panel, opened by a press on the bunny.

#include "platform/core/Event.h"
#include "platform/core/Statics.h"
#include "platform/scene/Component.h"

class CallBelieverUI final : public platform::Component {
public:
    static constexpr const char* ClassName = "CallBelieverUI";

    // Raised each time the panel opens.
    static inline platform::Event<> OnOpen;
    // Raised each time the bunny's call is granted (the "usePimo" quest hears it).
    static inline platform::Event<> OnReward;

private:
    static inline const platform::StaticReset eventsReset{"CallBelieverUI events", [] {
                                                              OnOpen.Clear();
                                                              OnReward.Clear();
                                                          }};
};
