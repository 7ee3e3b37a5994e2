#pragma once
// What the two story scenes share: the camera, the interface canvas with the story's event handlers (the
// white screen and the chapter title, over the stage) and the chapter scripts of every language.

#include "framework/storymachine/StoryJsonGroup.h"
#include "platform/scene/GameObject.h"

#include <vector>

namespace content {

// The resource path of chapter `chapter` (1 to 8) in language folder `language` ("tw", "cn", "en").
std::string ChapterScriptPath(const char* language, int chapter);
// The chapter scripts, one group per language in Language order.
std::vector<Zentrok::StoryMachine::StoryJsonGroup> ChapterScripts();

// The stage's object in a story scene.
inline constexpr const char* StageName = "StoryStage";

// The camera, the stage ("StoryStage", with its executors and its click board "StoryStage/Canvas/ClickBoard")
// and "Canvas" over it for the event handlers and the scene's own controls.
platform::GameObject& BuildStoryCanvas();
// The white screen ("White") and the chapter title ("ChapterTitle"), with their handlers.
void BuildStoryEventHandlers(platform::GameObject& canvas);

} // namespace content
