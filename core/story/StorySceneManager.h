#pragma once
// StorySceneManager: the "Story" scene. A service while its scene lives. On its first frame it finds the
// story machine and clears the curtain; once clear (with isAutoStart) it loads the chapter script of the
// current language and launches the story due at the player's level: level L plays chapter L / 5 + 1,
// section L % 5 + 1 ("1-1" at level 0, "8-5" at level 39). The story's end raises the level and goes home,
// saving the record and its backup behind the black curtain. The story's music is its own commands' business.
//
// It never leaves the player without anything to tap: level 40 (no story due), a chapter script that cannot
// be read or lacks the story, and a story machine left with nothing to run for IdleLimit seconds after the
// launch (a launch that failed) are logged, and the scene goes home without touching the record.

#include "framework/services/IService.h"
#include "framework/storymachine/StoryJsonGroup.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace Zentrok::StoryMachine {
class IStoryMachine;
}

class StorySceneManager : public platform::Component, public Zentrok::IService {
public:
    static constexpr const char* ClassName = "StorySceneManager";
    static constexpr int SectionsPerChapter = 5;
    static constexpr int Chapters = 8;
    static constexpr double IdleLimit = 5;

    Zentrok::StoryMachine::IStoryMachine* storyMachine = nullptr;
    // Set per scene: one group per language, in Language order, chapter c at index c - 1.
    std::vector<Zentrok::StoryMachine::StoryJsonGroup> storyJsonGroup;
    bool isAutoStart = true;
    int chapter = 0;
    int section = 0;

    Zentrok::ServiceKey ServiceId() const override { return Zentrok::ServiceKey::Of<StorySceneManager>(); }
    bool IsPlayMode() const { return true; }

    void Awake() override;
    void Start() override;
    // Watches for a launch that left the machine with nothing to run.
    void Update() override;
    void OnDestroy() override;

    // The story of a level: "1-1" at 0 ... "8-5" at 39.
    static std::string StoryIdForLevel(int level);
    // The id of chapter and section.
    std::string StoryId() const;

    // Sets chapter and section: from the level here, from the replay key in the review scene.
    virtual void GetStoryID();
    virtual void LaunchStory();
    // The story's end callback.
    virtual void OnStoryEnd();

    // Whether the story has ended (or been left) and the scene is on its way home.
    bool IsLeaving() const { return leaving; }

protected:
    // Loads storyJsonGroup[language].storyJson[chapter - 1] into the machine; false (logged) when the
    // scene has no such script.
    bool SetUpStory(int chapterNumber);
    // Launches `storyId` with OnStoryEnd as its end callback.
    void LaunchStoryWith(const std::string& storyId);
    // Logs why nothing can play and goes home the way a replay does.
    void GiveUp(const std::string& reason);
    // The curtain to black, then the home scene; no save, no music fade.
    void FadeHomeWithoutSaving();

    bool leaving = false;
    bool launched = false;
    double idleFor = 0;
};
