#pragma once
// UISoundEffect: keys of the interface sound pack. Stored as numbers.

namespace Zentrok {

enum class UISoundEffect : int {
    Open = 0,
    Back = 1,
    Button_1 = 2,
    Button_2 = 3,
    Option = 4,
};

// Every key, in order.
inline constexpr UISoundEffect AllUISoundEffects[] = {UISoundEffect::Open, UISoundEffect::Back, UISoundEffect::Button_1,
                                                      UISoundEffect::Button_2, UISoundEffect::Option};

// "Open", "Button_1": the names messages show.
inline const char* ToString(UISoundEffect key) {
    switch (key) {
    case UISoundEffect::Open:
        return "Open";
    case UISoundEffect::Back:
        return "Back";
    case UISoundEffect::Button_1:
        return "Button_1";
    case UISoundEffect::Button_2:
        return "Button_2";
    case UISoundEffect::Option:
        return "Option";
    }
    return "Unknown";
}

} // namespace Zentrok
