#pragma once
// What the home scene's panels share: a full-screen root on its own canvas, hidden until opened.

#include <string>

namespace platform {
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace platform

namespace content {

// Panel sort orders: above the HUD (and the shop at 5), below the money counter put on top (11).
inline constexpr int BookOrder = 6;
inline constexpr int CallPanelOrder = 7;
inline constexpr int SettingsOrder = 8;
// The god's call film covers everything the home interface shows.
inline constexpr int FilmOrder = 30;

struct PanelRoot {
    platform::GameObject* object = nullptr;
    // Alpha 0, no input.
    platform::CanvasGroup* group = nullptr;
};

// A full-screen widget under `ui` with its own canvas at `order` and a hidden canvas group.
PanelRoot MakePanelRoot(const std::string& name, platform::Transform& ui, int order);

// What the two call panels share: a dim backdrop, the frame, the description, the call button with its
// caption and, in the button's place, the time left; the close button in the corner.
struct CallPanelParts {
    platform::Transform* frame = nullptr;
    platform::Text* description = nullptr;
    platform::Text* countDown = nullptr;
    platform::Image* callButton = nullptr;
    platform::Text* caption = nullptr;
    platform::Image* backButton = nullptr;
};
CallPanelParts BuildCallPanelParts(platform::Transform& panel, float descriptionY);

} // namespace content
