#pragma once
// What the two dressing rooms are built of: the camera, the canvas with its backdrop, the money counter,
// the panel's shared parts (texts, list, arrows, back button, the floating "-N") and the room's manager.

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class AnimatorController;
class GameObject;
class Image;
class Transform;
} // namespace platform
class ClothItemCreator;
class DressingPanelBase;
class DressingRoomSceneManager;

namespace content {

// Template paths of the two rooms' items.
inline constexpr const char* CatClothItemTemplate = "Prefab/UI/CatClothItem";
inline constexpr const char* PimoClothItemTemplate = "Prefab/UI/PimoClothItem";

// The room's root with its camera and canvas; the panel object, inactive, to add the room's panel to.
struct DressingRoomShell {
    platform::GameObject* root = nullptr;
    platform::Transform* canvas = nullptr;
    platform::GameObject* panel = nullptr;
};
DressingRoomShell BuildDressingRoomShell(const std::string& rootName);

// Stage, texts, list, arrows, back button, item effect and smoke of a panel already on `shell.panel`;
// then the money counter and the manager, wired to the creator of the room's list asset `listAsset`.
void BuildDressingRoomPanel(const DressingRoomShell& shell, DressingPanelBase& panel, ClothItemCreator& creator,
                            DressingRoomSceneManager& manager, const std::string& listAsset, const char* itemTemplate,
                            const std::string& bgm);

// The panel's animations: a base layer, the room's own layers (`between`), then the change of cloth.
std::shared_ptr<platform::AnimatorController>
DressingPanelAnimation(const char* name, const std::function<void(platform::AnimatorController&)>& between = {});

// The stage and, on it, the animal's body (no picture until the panel shows the worn cloth).
platform::Image& BuildStage(platform::Transform& panel, const char* bodyName, platform::Vector2 bodySize);

// The room's other-room button, at its corner.
platform::Image& OtherRoomButton(platform::Transform& panel, const char* name, const char* sprite);

// Both rooms' item templates.
void RegisterClothItemTemplates();

} // namespace content
