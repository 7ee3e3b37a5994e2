#pragma once
// The game core's object templates by resource path: the application root, the facade and the
// start-up data objects (string table, tables, progress record).

namespace content {

// The application root.
inline constexpr const char* GameTemplate = "Prefab/Game";
// The global facade with the interface sound pack.
inline constexpr const char* GameUtilityTemplate = "Prefab/GameUtility";
// The interface texts of every language.
inline constexpr const char* StringTableTemplate = "Prefab/StringTable";
// The game tables and the bunny's talk lines.
inline constexpr const char* TableManagerTemplate = "Prefab/TableManager";
// The progress record with the values a new player starts with.
inline constexpr const char* NewPlayerDataTemplate = "Prefab/NewPlayerData";
// The older save record, made by "LoadData" only for the import.
inline constexpr const char* PlayerDataTemplate = "Prefab/PlayerData";

// Registers every template below.
void RegisterCoreTemplates();

void RegisterGameTemplate();
void RegisterGameUtilityTemplate();
void RegisterStringTableTemplate();
void RegisterTableManagerTemplate();
void RegisterNewPlayerDataTemplate();
void RegisterPlayerDataTemplate();

} // namespace content
