#include "core/story/StoryReviewSceneManager.h"

#include "core/data/NewPlayerData.h"
#include "framework/input/UISensorClick.h"
#include "platform/core/Strings.h"
#include "platform/ui/Text.h"

using namespace platform;

void StoryReviewSceneManager::Awake() {
    if (skipText) {
        Zentrok::UISensorClick::Setup(
            *skipText,
            [self = Ref<StoryReviewSceneManager>(this)](Zentrok::UISensorClick&) {
                if (self) {
                    self->OnStoryEnd();
                }
            },
            0);
    }
    StorySceneManager::Awake();
}

void StoryReviewSceneManager::GetStoryID() {
    const std::string& key = NewPlayerData::ReviewStoryKey;
    const std::size_t dash = key.find('-');
    keyIsValid = dash != std::string::npos && TryParseInt(key.substr(0, dash), chapter) &&
                 TryParseInt(key.substr(dash + 1), section);
}

void StoryReviewSceneManager::LaunchStory() {
    if (!keyIsValid) {
        GiveUp("the replay key \"" + NewPlayerData::ReviewStoryKey +
               "\" is not a chapter and a section joined by \"-\"");
        return;
    }
    if (SetUpStory(chapter)) {
        LaunchStoryWith(NewPlayerData::ReviewStoryKey);
    }
}

void StoryReviewSceneManager::OnStoryEnd() {
    FadeHomeWithoutSaving();
}
