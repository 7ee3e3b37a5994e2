#pragma once
// UIUtility: press feedback attached to a graphic in one call.

namespace platform {
class Graphic;
}

namespace Zentrok {

class UISensorUpDown;

class UIUtility {
public:
    // The graphic's up/down sensor (id 0) scales it to 0.9 on press and back to 1 on release, replacing
    // whatever press and release callbacks that sensor had.
    static UISensorUpDown& SetBtnScaleAni(platform::Graphic& entity);
};

} // namespace Zentrok
