#pragma once
// The parts of the Home scene, each built by its own builder onto the hub.

class HomeManager;

namespace content {

// The scene's values that an editor sets on the ground.
inline constexpr float BelieverStagger = 0.2f;
inline constexpr float BunnyCallCooldown = 120;
inline constexpr float BunnyCallDuration = 30;
inline constexpr int ChapterTracks = 8;

// The camera, the music, the temple ground with its boxes and the god's spot, the believer manager
// and its spawner, the hitting queue and the scene effects.
void BuildHomeGround(HomeManager& hub);

} // namespace content
