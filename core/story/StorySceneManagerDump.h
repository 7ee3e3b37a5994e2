#pragma once
// StorySceneManagerDump: the "storyScene" section of the runner's state dump: the manager's name, the story it plays
// and whether it is leaving.

class StorySceneManager;

class StorySceneManagerDump {
public:
    static constexpr const char* Section = "storyScene";

    // Shows `manager` in every capture while it lives.
    static void Add(const StorySceneManager& manager);
    static void Remove();
};
