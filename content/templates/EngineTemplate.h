#pragma once
// "Engine": the framework's root object and the game's preload list.

#include "platform/scene/Resources.h"

#include <memory>
#include <vector>

namespace content {

// The templates the engine creates once at start-up, in order (see Engine.cpp for why this order).
std::vector<std::shared_ptr<platform::Prefab>> PreloadList();

// Registers "Engine"; the templates of its preload list are looked up when it is built.
void RegisterEngineTemplate();

} // namespace content
