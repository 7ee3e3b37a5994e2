#pragma once
// The game's content: what an editor would have made (scenes, templates, start hooks).

namespace content {

// Registers every area's templates and scenes (each area lists its own), the "Engine" template and the
// framework's start hook; the host calls it while booting a world.
void RegisterAll();

} // namespace content
