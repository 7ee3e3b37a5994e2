#pragma once
// The story machine's object templates by resource path (the story service and its executors).

namespace platform {
class Transform;
}

namespace content {

// The story service: one persistent object that keeps the loaded chapter and the role names.
inline constexpr const char* StoryMachineTemplate = "Prefab/StoryMachine";

// The story's stage: background, pictures, dialogue boxes with their click board, video, audio and the
// roles, each with its executor; a story scene instantiates it.
inline constexpr const char* StoryStageTemplate = "Prefab/Story/Stage";
// One dialogue box and one role, made by the stage's executors.
inline constexpr const char* StoryDialogPanelTemplate = "Prefab/Story/DialogPanel";
inline constexpr const char* StoryRoleTemplate = "Prefab/Story/Role";

// The framework's default players ("Test", "Au", "Fx", "Scene", "Panel") on a stage of their own, and the
// kit's picture and role. The game's story stages hold only the kit's players that no game executor
// replaces ("Test", "Fx", "Scene"), see AddStoryKitPlayers.
inline constexpr const char* StoryKitStageTemplate = "Prefab/Story/Kit/Stage";
inline constexpr const char* StoryKitPictureTemplate = "Prefab/Story/Kit/Picture";
inline constexpr const char* StoryKitRoleTemplate = "Prefab/Story/Kit/Role";

// Registers every template below.
void RegisterStoryTemplates();

void RegisterStoryMachineTemplate();
void RegisterStoryStageTemplates();
void RegisterStoryKitTemplates();

// Adds "Test", "Fx" and "Scene" under `canvas` of a story stage, so a script using them plays on.
void AddStoryKitPlayers(platform::Transform& canvas);

} // namespace content
