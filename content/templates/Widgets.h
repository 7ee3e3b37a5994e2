#pragma once
// Small layout helpers for templates that build widgets, as an editor's rect tool would.

#include "platform/core/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace platform {
class Image;
class Text;
} // namespace platform

namespace content {

// A widget stretched over its parent's whole rect.
platform::GameObject& StretchedWidget(const std::string& name, platform::Transform* parent);
// A widget of `size` with its pivot at `pivot`, placed at `position` from the parent's centre.
platform::GameObject& SizedWidget(const std::string& name, platform::Transform* parent, platform::Vector2 size,
                                  platform::Vector2 position, platform::Vector2 pivot = {0.5f, 0.5f});
// A sized widget showing the sprite at the resource path `sprite` (none when empty).
platform::Image& ImageWidget(const std::string& name, platform::Transform& parent, platform::Vector2 size,
                             platform::Vector2 position, const std::string& sprite);
// A sized widget showing `sprite`; it catches the pointer only when `raycast`.
platform::Image& PictureWidget(const std::string& name, platform::Transform* parent, platform::Vector2 size,
                               platform::Vector2 position, const char* sprite, bool raycast = false);
// A sized widget with a text that lets the pointer through.
platform::Text& LabelWidget(const std::string& name, platform::Transform* parent, platform::Vector2 size,
                            platform::Vector2 position, int fontSize);
// The rect of a stretched widget over a horizontal band of its parent (fractions of its height).
void StretchOverBand(platform::RectTransform& rect, float bottom, float top);

} // namespace content
