#pragma once
// The game's content: what an editor would have made (scenes, templates, start hooks).

namespace content {

// Registers every scene, template and start hook of the game; the host calls it while booting a world.
void RegisterAll();

} // namespace content
