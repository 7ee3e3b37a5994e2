#pragma once
// What every start-up scene's editor layout shares: a main camera and a full-screen interface canvas.

#include "platform/core/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

#include <string>

namespace content {

// "Main Camera", tagged as the main one, clearing to `background`.
void StartupCamera(platform::Color background);
// "Canvas": an overlay canvas over the whole screen.
platform::GameObject& StartupCanvas();
// An image of `size` at `position` from the parent's centre, showing the sprite at `spritePath`.
platform::Image& SpriteImage(const std::string& name, platform::Transform* parent, const char* spritePath,
                             platform::Vector2 size, platform::Vector2 position);
// A full-screen flat image that lets the pointer through.
platform::Image& Backdrop(const std::string& name, platform::Transform* parent, platform::Color color);

} // namespace content
