#pragma once
// The start-up scenes: partner splash, logo, title, data loading and character creation.

namespace content {

// Registers the scenes below; the partner splash first, as the build's first scene.
void RegisterCoreScenes();

void BuildPellow();       // "Pellow"
void BuildLogo();         // "Logo"
void BuildMainMenu();     // "MainMenu"
void BuildLoadData();     // "LoadData"
void BuildCreatePlayer(); // "CreatePlayer"

} // namespace content
