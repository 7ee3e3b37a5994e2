#pragma once
// The story scenes: the story due now and the replay of an earlier one.

namespace content {

void RegisterStoryScenes();

void BuildStory();       // "Story"
void BuildStoryReview(); // "Story_Review"

} // namespace content
