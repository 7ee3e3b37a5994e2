#pragma once
// Object templates by resource path, registered in RegisterAll.

namespace content {

// "Engine": the framework's root object and its preload list.
void RegisterEngineTemplate();

// The application root.
inline constexpr const char* GameTemplate = "Prefab/Game";
void RegisterGameTemplate();

} // namespace content
