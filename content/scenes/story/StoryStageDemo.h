#pragma once
// StoryStageDemo: the launcher of the stage's try-out scene "StoryStage": on its first frame it loads the
// sample chapter "story/demo" into the story machine and plays its story "demo" once, so the runner and the
// tests can play every stage command by taps and read the stage from the dump.

#include "platform/scene/Component.h"

#include <string>

class StoryStageDemo final : public platform::Component {
public:
    static constexpr const char* ClassName = "StoryStageDemo";
    static constexpr const char* ChapterPath = "story/demo";
    static constexpr const char* StoryId = "demo";
    static constexpr const char* EndLine = "StoryStage: the story has ended";

    std::string chapterPath = ChapterPath;
    std::string storyId = StoryId;
    bool ended = false;

    void Start() override;
};
