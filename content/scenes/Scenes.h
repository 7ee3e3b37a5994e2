#pragma once
// Scene builders, one per scene, registered by name in RegisterAll.

namespace content {

void BuildPellow();           // "Pellow"
void BuildLogo();             // "Logo"
void BuildMainMenu();         // "MainMenu"
void BuildLoadData();         // "LoadData"
void BuildCreatePlayer();     // "CreatePlayer"
void BuildStory();            // "Story"
void BuildStoryReview();      // "Story_Review"
void BuildHome();             // "Home"
void BuildDressingRoom();     // "DressingRoom"
void BuildDressingRoomPimo(); // "DressingRoom_Pimo"

} // namespace content
