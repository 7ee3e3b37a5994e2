#pragma once
// The story machine's object templates by resource path (the story service and its executors).

namespace content {

// The story service: one persistent object that keeps the loaded chapter and the role names.
inline constexpr const char* StoryMachineTemplate = "Prefab/StoryMachine";

// Registers every template below.
void RegisterStoryTemplates();

void RegisterStoryMachineTemplate();

} // namespace content
