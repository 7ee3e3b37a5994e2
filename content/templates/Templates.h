#pragma once
// Object templates by resource path, registered in RegisterAll.

namespace content {

// "Engine": the framework's root object and its preload list.
void RegisterEngineTemplate();

// The application root.
inline constexpr const char* GameTemplate = "Prefab/Game";
void RegisterGameTemplate();

// The framework services (asset loader, audio player with its music and effects tracks).
inline constexpr const char* GameServiceTemplate = "Prefab/GameService";
void RegisterGameServiceTemplate();

// The screen overlays that live for the whole run: the input mask and, above it, the fade curtain.
inline constexpr const char* OverlayTemplate = "Prefab/Overlay";
void RegisterOverlayTemplate();

// The global facade with the interface sound pack.
inline constexpr const char* GameUtilityTemplate = "Prefab/GameUtility";
void RegisterGameUtilityTemplate();

// "UIMessage": the message box, made in the current scene on first use.
void RegisterUIMessageTemplate();

// The start-up data that lives for the whole run: the string table, the game tables, the progress record.
inline constexpr const char* StringTableTemplate = "Prefab/StringTable";
inline constexpr const char* TableManagerTemplate = "Prefab/TableManager";
inline constexpr const char* NewPlayerDataTemplate = "Prefab/NewPlayerData";
void RegisterDataTemplates();

// The older save record, made by "LoadData" only for the import.
inline constexpr const char* PlayerDataTemplate = "Prefab/PlayerData";
void RegisterStartupTemplates();

} // namespace content
