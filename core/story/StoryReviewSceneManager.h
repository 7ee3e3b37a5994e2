#pragma once
// StoryReviewSceneManager: the "Story_Review" scene, registered under StorySceneManager (the two scenes
// never live together). It replays the story of NewPlayerData::ReviewStoryKey ("3-2"); its end, or a tap
// on the skip control, fades to black and goes home without touching the level or the saves. A skip stops
// the story at once, so nothing of it runs on in the home scene.
//
// A replay key that is not two numbers joined by "-" is logged and the scene goes home.

#include "core/story/StorySceneManager.h"
#include "platform/scene/Ref.h"

namespace platform {
class Text;
}

class StoryReviewSceneManager final : public StorySceneManager {
public:
    static constexpr const char* ClassName = "StoryReviewSceneManager";

    // Set per scene.
    platform::Ref<platform::Text> skipText;

    // The skip control's click sensor, then the registration.
    void Awake() override;

    void GetStoryID() override;
    void LaunchStory() override;
    void OnStoryEnd() override;

private:
    bool keyIsValid = false;
};
