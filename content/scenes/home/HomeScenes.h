#pragma once
// The home scene and the two dressing rooms reached from it.

namespace platform {
class Transform;
}
class GodController;
class HomeManager;

namespace content {

void RegisterHomeScenes();

void BuildHome();             // "Home"
void BuildDressingRoom();     // "DressingRoom"
void BuildDressingRoomPimo(); // "DressingRoom_Pimo"

// The parts of the home scene, each built under the scene's root, in this order.
// The temple ground, its spawn and walk boxes, the god, the temple, the cat and the bunny.
void BuildGroundAndBoxes(platform::Transform& root);
// The bunny on the temple ground, built with the ground.
void BuildBunny(platform::Transform& scene, HomeManager& hub);
// The temple with its stair and change effect, and the god on its chair, built with the ground.
GodController& BuildTemple(platform::Transform& scene);
// The cat on the temple ground, built with the ground.
void BuildHomeCat(platform::Transform& scene);
// The zoom-in on arrival from the title menu and the camera's drag, once the camera and the sky's anchors exist.
void BuildArrival(platform::Transform& root, platform::Transform& scene, HomeManager& hub, GodController& god);
// The interface over the scene: money, the main buttons, the hint bubble, settings and photo buttons.
void BuildHud(platform::Transform& root);
// The bunny's hint bubble in the HUD, with its exclamation mark.
void BuildHintBubble(platform::Transform& hud, HomeManager& hub);
// The target screen on the interface's canvas.
void BuildTargetScreen(platform::Transform& root);
// The panels the interface opens: target screen, believer book, calls, settings, photo mode.
void BuildPanels(platform::Transform& root);
// The panels the hub's set-up binds, each opened by its button or press: the god's call, the bunny's call,
// the believer book and the settings sheet with its name panel.
void BuildGodsCallPanel(platform::Transform& root);
void BuildCallBelieverPanel(platform::Transform& root);
void BuildBelieverBook(platform::Transform& root);
void BuildSettingsSheet(platform::Transform& root);
// Photo mode: its frame and buttons over the HUD, and the photo camera riding on the home camera.
void BuildPhotoMode(platform::Transform& root);
// Build mode: the build bar, the shop and the edit panel.
void BuildBuildMode(platform::Transform& root);
// The building shop panel.
void BuildBuildingShop(platform::Transform& root);
// The coin bubbles' manager and its two sky boxes.
void BuildCoinBubbles(platform::Transform& root);
// The bunny's talk and seconds bubbles on their world canvas, and the bunny's call effects.
void BuildBunnyCompanions(platform::Transform& root);
// The wave countdown and its bell, in the HUD.
void BuildCountDown(platform::Transform& root);
// The first two levels' guidance, over every panel; made last, once the hub and the interface exist.
void BuildTutorial(platform::Transform& root);
// The makers' promotion overlay over everything, and the developers' tools.
void BuildPromotionAndDevTools(platform::Transform& root);

} // namespace content
