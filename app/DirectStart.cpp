#include "app/DirectStart.h"

#include "core/data/NewPlayerData.h"
#include "core/shell/GameConst.h"
#include "core/shell/GameUtility.h"
#include "platform/core/Log.h"
#include "platform/scene/StartHooks.h"

namespace runner {

bool DirectStart::SkipsStartUp(const std::string& scene) {
    for (const char* name : {GameConst::Scene_Story, GameConst::Scene_StoryReview, GameConst::Scene_Home,
                             GameConst::Scene_DressingRoom, GameConst::Scene_DressingRoom_Pimo}) {
        if (scene == name) {
            return true;
        }
    }
    return false;
}

void DirectStart::Install(const std::string& scene, const std::string& replayStory) {
    if (SkipsStartUp(scene)) {
        platform::StartHooks::Add(&DirectStart::BringUpRecord);
    }
    if (!replayStory.empty()) {
        platform::StartHooks::Add([replayStory] { NewPlayerData::ReviewStoryKey = replayStory; });
    }
}

void DirectStart::BringUpRecord() {
    if (!NewPlayerData::HasInstance()) {
        return;
    }
    if (!NewPlayerData::IsCreatePlayer()) {
        NewPlayerData::LoadData_Backup();
    }
    if (!NewPlayerData::IsCreatePlayer()) {
        platform::Log::Info("[brakmoor] no player yet: a new game starts");
        NewPlayerData::SetPlayerData(NewPlayerData::PlayerName(), NewPlayerData::Sex());
        NewPlayerData::FirstInGame();
    }
    if (GameUtility::instance() != nullptr) {
        GameUtility::NewPlayerDataSaveRoutine();
    }
}

} // namespace runner
