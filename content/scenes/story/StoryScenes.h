#pragma once
// The story scenes: the story due now and the replay of an earlier one.

namespace content {

inline constexpr const char* StoryStageScene = "StoryStage";

void RegisterStoryScenes();

void BuildStory();       // "Story"
void BuildStoryReview(); // "Story_Review"
void BuildStoryStage();  // "StoryStage", the stage's try-out scene

} // namespace content
