#pragma once
// CatController: the cat on the temple ground. It wears the chosen cloth, stands where the player put it
// (the scene's own place until then), keeps its placement in the progress record, and a press on it
// outside build mode saves the record and goes to its dressing room.

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/EventHandlers.h"

#include <memory>
#include <vector>

namespace platform {
class Sprite;
class SpriteRenderer;
} // namespace platform
class EditableCharacter_Cat;
class HomeManager;

class CatController final : public platform::Component, public platform::IPointerClickHandler {
public:
    static constexpr const char* ClassName = "CatController";
    static constexpr const char* FlashEvent = "CopySpriteToColorSprite";
    static constexpr double FlashSeconds = 0.13;

    platform::Ref<HomeManager> homeManager;
    platform::Ref<platform::SpriteRenderer> body;
    platform::Ref<platform::SpriteRenderer> bodyOutline;
    // For cloth c: 2c the body, 2c + 1 its outline.
    std::vector<std::shared_ptr<platform::Sprite>> allClothAndOutline;
    // Parallel lists: the flash copies sprite[i] into colorSprite[i].
    std::vector<platform::Ref<platform::SpriteRenderer>> sprite;
    std::vector<platform::Ref<platform::SpriteRenderer>> colorSprite;
    // The cat's build-mode side: every drop there stores the placement.
    platform::Ref<EditableCharacter_Cat> ediableObj;

    void SetUpCloth();
    // A record never stored takes the scene's placement first.
    void LoadPosAndScale();
    // Writes the placement into the record and saves it.
    void SavePosAndScale();
    // A clip event: a white flash in the cat's shape.
    void CopySpriteToColorSprite();

    void OnPointerClick(platform::PointerEventData& data) override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool IsBuildMode() const;

    platform::ScopedConnection catStay;
};
