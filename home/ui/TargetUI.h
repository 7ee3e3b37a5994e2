#pragma once
// TargetUI: the target screen, where the live quest page is shown and its awards are claimed.

#include "platform/core/Event.h"
#include "platform/core/Statics.h"
#include "platform/scene/Component.h"

class TargetUI final : public platform::Component {
public:
    static constexpr const char* ClassName = "TargetUI";

    // Raised at the start of every opening (the "open" quest and the tutorial hear it).
    static inline platform::Event<> OnOpen;

private:
    static inline const platform::StaticReset eventsReset{"TargetUI events", [] { OnOpen.Clear(); }};
};
