#include "core/shell/LoadSceneManager.h"

#include "core/data/NewPlayerData.h"
#include "core/data/PlayerData.h"
#include "core/shell/GameConst.h"
#include "core/shell/GameUtility.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

using namespace platform;

void LoadSceneManager::Awake() {
    for (const auto& prefab : preload) {
        if (prefab) {
            Instantiate(prefab);
        }
    }
    preload.clear();
}

void LoadSceneManager::Start() {
    BringSaveUpToDate();
    GameUtility::NewPlayerDataSaveRoutine();
    GiveDefaultPimoCloth();
    GameUtility::SwitchSceneWithFade(RouteFor(NewPlayerData::IsCreatePlayer(), NewPlayerData::Level()));
}

std::string LoadSceneManager::RouteFor(bool isCreatePlayer, int level) {
    if (!isCreatePlayer) {
        return GameConst::Scene_CreatePlayer;
    }
    return level == 0 ? GameConst::Scene_Story : GameConst::Scene_Home;
}

void LoadSceneManager::BringSaveUpToDate() {
    if (NewPlayerData::IsCreatePlayer()) {
        return;
    }
    Log::Info("[New Player Data] 還沒創腳色過");
    Log::Info("[New Player Data] 讀取備份檔案");
    NewPlayerData::LoadData_Backup();
    if (NewPlayerData::IsCreatePlayer()) {
        Log::Info("[New Player Data] 讀完備份，有創角色過");
        NewPlayerData::SaveData();
        return;
    }
    Log::Info("[New Player Data] 讀完備份，還是沒有創角色過");
    ImportOlderSave();
}

void LoadSceneManager::ImportOlderSave() {
    Log::Info("載入舊的 Player Data ...");
    if (!playerDataTemplate) {
        throw InvalidOperationError("LoadSceneManager: no template for the older save record is set");
    }
    GameObject* object = Instantiate(playerDataTemplate);
    auto* older = object != nullptr ? object->GetComponent<PlayerData>() : nullptr;
    if (older == nullptr) {
        throw InvalidOperationError("LoadSceneManager: the older save record's template has no PlayerData");
    }
    older->Init();
    Log::Info("舊的 Player Data 載入完成");
    if (PlayerData::IsCreatePlayer()) {
        Log::Info("[Player Data] 有檔案");
    } else {
        Log::Info("[Player Data] 還沒創腳色過");
        if (!PlayerData::HasBackup()) {
            Log::Info("[Player Data] 沒有發現備份檔案");
            Log::Info("[Player Data] 也沒有備份");
            return;
        }
        Log::Info("[Player Data] 發現備份檔案");
        Log::Info("[Player Data] 讀取備份中");
        older->LoadData_Backup();
        Log::Info("[New Player Data] 從舊的PlayerData複製檔案");
    }
    NewPlayerData::Instance().LoadDataFromPlayerData();
    NewPlayerData::SaveData();
}

void LoadSceneManager::GiveDefaultPimoCloth() {
    if (NewPlayerData::HasPimoCloth(DefaultPimoCloth)) {
        return;
    }
    NewPlayerData::BuyPimoCloth(DefaultPimoCloth);
    NewPlayerData::SetNowPimoCloth(0);
}
