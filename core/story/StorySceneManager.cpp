#include "core/story/StorySceneManager.h"

#include "core/data/NewPlayerData.h"
#include "core/shell/GameConst.h"
#include "core/shell/GameUtility.h"
#include "core/story/StorySceneManagerDump.h"
#include "framework/services/Engine.h"
#include "framework/storymachine/IStoryMachine.h"
#include "framework/ui/FadeUI.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Ref.h"

using namespace platform;
using Zentrok::Engine;
using Zentrok::StoryMachine::IStoryMachine;

void StorySceneManager::Awake() {
    Engine::AddService(this);
    StorySceneManagerDump::Add(*this);
}

void StorySceneManager::OnDestroy() {
    if (Engine::GetService<StorySceneManager>() == this) {
        Engine::RemoveService(this);
        StorySceneManagerDump::Remove();
    }
}

void StorySceneManager::Start() {
    storyMachine = Engine::GetService<IStoryMachine>();
    GameUtility::Fade(false, [self = Ref<StorySceneManager>(this)] {
        if (self && self->isAutoStart) {
            self->GetStoryID();
            self->LaunchStory();
        }
    });
}

std::string StorySceneManager::StoryIdForLevel(int level) {
    return std::to_string(level / SectionsPerChapter + 1) + "-" + std::to_string(level % SectionsPerChapter + 1);
}

std::string StorySceneManager::StoryId() const {
    return std::to_string(chapter) + "-" + std::to_string(section);
}

void StorySceneManager::GetStoryID() {
    const int level = NewPlayerData::Level();
    chapter = level / SectionsPerChapter + 1;
    section = level % SectionsPerChapter + 1;
}

void StorySceneManager::LaunchStory() {
    if (chapter > Chapters) {
        GiveUp("no story is due at level " + std::to_string(NewPlayerData::Level()) +
               " (every story has been played; replay them from the target screen)");
        return;
    }
    if (SetUpStory(chapter)) {
        LaunchStoryWith(StoryId());
    }
}

bool StorySceneManager::SetUpStory(int chapterNumber) {
    if (storyMachine == nullptr) {
        GiveUp("no story machine (IStoryMachine) is registered");
        return false;
    }
    const int language = Engine::LanguageId();
    if (language < 0 || language >= static_cast<int>(storyJsonGroup.size())) {
        GiveUp("the scene has no chapter scripts for language " + std::to_string(language));
        return false;
    }
    const auto& scripts = storyJsonGroup[static_cast<std::size_t>(language)].storyJson;
    if (chapterNumber < 1 || chapterNumber > static_cast<int>(scripts.size()) ||
        !scripts[static_cast<std::size_t>(chapterNumber - 1)]) {
        GiveUp("the scene has no chapter script " + std::to_string(chapterNumber) + " for language " +
               std::to_string(language));
        return false;
    }
    storyMachine->Utils().SetupStoriesWith({scripts[static_cast<std::size_t>(chapterNumber - 1)]});
    return true;
}

void StorySceneManager::LaunchStoryWith(const std::string& storyId) {
    if (const std::string problem = storyMachine->Utils().LaunchProblem(storyId); !problem.empty()) {
        GiveUp(problem);
        return;
    }
    launched = true;
    storyMachine->LaunchStoryWith(
        storyId,
        [self = Ref<StorySceneManager>(this)] {
            if (self) {
                self->OnStoryEnd();
            }
        },
        0);
}

void StorySceneManager::Update() {
    if (!launched || leaving || storyMachine == nullptr) {
        return;
    }
    idleFor = storyMachine->IsIdle() ? idleFor + Time::unscaledDeltaTime : 0;
    if (idleFor >= IdleLimit - 1e-6) {
        GiveUp("the story machine has had nothing to run for " + std::to_string(static_cast<int>(IdleLimit)) +
               " s (its launch failed)");
    }
}

void StorySceneManager::OnStoryEnd() {
    if (leaving) {
        return;
    }
    leaving = true;
    NewPlayerData::NextLevel();
    // Saved now, not when the curtain is down: a run that ends during the fade keeps the level.
    NewPlayerData::SaveData();
    NewPlayerData::SaveData_Backup();
    GameUtility::SwitchSceneWithFade(GameConst::Scene_Home);
}

void StorySceneManager::GiveUp(const std::string& reason) {
    Log::Error(std::string(TypeName()) + ": the story cannot be played: " + reason + "; going home");
    FadeHomeWithoutSaving();
}

void StorySceneManager::FadeHomeWithoutSaving() {
    if (leaving) {
        return;
    }
    leaving = true;
    if (storyMachine != nullptr) {
        // A replay left early: nothing of it may run on in the next scene.
        storyMachine->StopStory();
    }
    auto* curtain = Engine::GetService<Zentrok::FadeUI>();
    if (curtain == nullptr) {
        Engine::SwitchScene(GameConst::Scene_Home);
        return;
    }
    curtain->Fade(true, [] { Engine::SwitchScene(GameConst::Scene_Home); });
}
