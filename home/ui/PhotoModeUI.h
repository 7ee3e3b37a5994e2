#pragma once
// PhotoModeUI: photo mode, opened by the HUD's photo button.

#include "platform/core/Event.h"
#include "platform/core/Statics.h"
#include "platform/scene/Component.h"

class PhotoModeUI final : public platform::Component {
public:
    static constexpr const char* ClassName = "PhotoModeUI";

    // Raised at each shutter press, before the picture is taken (the photograph quests count then).
    static inline platform::Event<> OnPhotograph;
    // Raised at each opening.
    static inline platform::Event<> OnOpen;

private:
    static inline const platform::StaticReset eventsReset{"PhotoModeUI events", [] {
                                                              OnPhotograph.Clear();
                                                              OnOpen.Clear();
                                                          }};
};
