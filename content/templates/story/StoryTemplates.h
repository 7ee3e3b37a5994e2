#pragma once
// The story machine's object templates by resource path (the story service and its executors).

namespace content {

// The story service: one persistent object that keeps the loaded chapter and the role names.
inline constexpr const char* StoryMachineTemplate = "Prefab/StoryMachine";

// The story's stage: background, pictures, dialogue boxes with their click board, video, audio and the
// roles, each with its executor; a story scene instantiates it.
inline constexpr const char* StoryStageTemplate = "Prefab/Story/Stage";
// One dialogue box and one role, made by the stage's executors.
inline constexpr const char* StoryDialogPanelTemplate = "Prefab/Story/DialogPanel";
inline constexpr const char* StoryRoleTemplate = "Prefab/Story/Role";

// Registers every template below.
void RegisterStoryTemplates();

void RegisterStoryMachineTemplate();
void RegisterStoryStageTemplates();

} // namespace content
