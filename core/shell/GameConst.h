#pragma once
// GameConst: game-wide constants: scene names, save files and keys, preference keys, analytics names.
// Save file names are given without the save store's extension; SaveFile() adds it.

#include <string>

class GameConst {
public:
    static constexpr int MAX_LEVEL = 40;
    static constexpr float DECREASE_SPAWNER_TIME = 30.0f;

    static constexpr const char* Scene_Logo = "Logo";
    static constexpr const char* Scene_MainMenu = "MainMenu";
    static constexpr const char* Scene_LoadData = "LoadData";
    static constexpr const char* Scene_CreatePlayer = "CreatePlayer";
    static constexpr const char* Scene_Story = "Story";
    static constexpr const char* Scene_StoryReview = "Story_Review";
    static constexpr const char* Scene_Home = "Home";
    static constexpr const char* Scene_DressingRoom = "DressingRoom";
    static constexpr const char* Scene_DressingRoom_Pimo = "DressingRoom_Pimo";

    static constexpr const char* SavePath = "Brakmoor/";
    static constexpr const char* GameDataSavePath = "Brakmoor/PlayerData";
    static constexpr const char* GameDataBackupSavePath = "Brakmoor/PlayerData_Backup";
    static constexpr const char* NewPlayerDataSavePath = "Brakmoor/NewPlayerData";
    static constexpr const char* NewPlayerDataBackupSavePath = "Brakmoor/NewPlayerData_Backup";
    static constexpr const char* SavePath_LastOnSceneBeliever = "Brakmoor/LastOnSceneBeliever";
    static constexpr const char* SavePath_AutoSuicideCountTime = "Brakmoor/AutoSuicideCountTime";
    static inline const std::string TaskListenerSavePath = std::string(SavePath) + "TaskListener/";

    static constexpr const char* FirstOpen = "FirstOpen";
    static constexpr const char* FromMainMenu = "FromMainMenu";

    static constexpr const char* SaveKey_Name = "Name";
    static constexpr const char* SaveKey_Sex = "Sex";
    static constexpr const char* SaveKey_Money = "Money";
    static constexpr const char* SaveKey_Level = "Level";
    static constexpr const char* SaveKey_NowClothId = "NowCatClothId";
    static constexpr const char* SaveKey_CoinBubbleMoney = "CoinBubbleMoney";
    static constexpr const char* SaveKey_ClothWatchAdTimes = "ClothWatchAdTimes";
    static constexpr const char* SaveKey_CatPosScale = "CatPosAndScale";
    static constexpr const char* SaveKey_PimoPosDir = "PimoPosAndDir";
    static constexpr const char* SaveKey_CoinBubbleCountTime = "CoinBubbleCountTime";
    static constexpr const char* SaveKey_CoinBubbleCount = "CoinBubbleCount";
    static constexpr const char* SaveKey_BelieverCountTime = "BelieverCountTime";
    static constexpr const char* SaveKey_BelieverMaxCount = "BelieverMaxCount";
    static constexpr const char* SaveKey_BelieverTimeGap = "BelieverTimeGap";
    static constexpr const char* SaveKey_LastOnSceneBeliever = "LastOnSceneBeliever";
    static constexpr const char* SaveKey_AutoSuicideCountTime = "AutoSuicideCountTime";

    static constexpr const char* EventName_Chapter = "CompleteChapter_";
    static constexpr const char* EventName_Level = "CompleteLevel_";
    static constexpr const char* EventName_AllClear = "All_Clear";
    static constexpr const char* EventName_AdLevel = "Ad_Level";
    static constexpr const char* EventPrama_Video = "Video";
    static constexpr const char* EventPrama_Interstitial = "Interstitial";
    static constexpr const char* EventName_GodSkillAD = "AD_God";
    static constexpr const char* EventName_PimoSkillAD = "AD_Pimo";
    static constexpr const char* EventName_CatClothAD = "AD_Cat";
    static constexpr const char* EventName_PimoClothAD = "AD_PimoCloth";
    static constexpr const char* EventName_QuestAD = "AD_Quest";
    static constexpr const char* EventName_BellAD = "AD_Bell";
    static constexpr const char* EventName_ShareImg = "Share_Img";

    // The makers' web pages live in settings ("links" in assets/settings.json).
    static std::string Dorrel_Pillow();
    static std::string Dorrel_Store();
    static std::string Dorrel_Tap();
    static std::string Dorrel_QQ();

    // A save path with the save store's file extension.
    static std::string SaveFile(const std::string& path);
};
