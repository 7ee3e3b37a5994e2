#pragma once
// GodsCallUI: the god's call panel, opened by a press on the god outside build mode.

#include "platform/core/Event.h"
#include "platform/core/Statics.h"
#include "platform/scene/Component.h"

class GodsCallUI final : public platform::Component {
public:
    static constexpr const char* ClassName = "GodsCallUI";

    // Raised each time the panel opens (the "tapGod" quest hears it).
    static inline platform::Event<> OnOpen;

private:
    static inline const platform::StaticReset eventsReset{"GodsCallUI events", [] { OnOpen.Clear(); }};
};
