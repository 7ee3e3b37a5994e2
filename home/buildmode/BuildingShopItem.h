#pragma once
// BuildingShopItem: one slot of the shop: empty past the list's end, locked until its unlock level
// (special buildings never), under a "new" cover until tapped, else the building on sale.

#include "platform/core/Event.h"
#include "platform/core/Statics.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

#include <memory>
#include <vector>

namespace platform {
class Graphic;
class Image;
class Prefab;
} // namespace platform
namespace Zentrok {
class SimpleAudioPlayer;
}
class BuildingData;
class BuildingShopItem_Lock;
class BuildingShopItem_New;
class BuildingShopItem_Normal;

class BuildingShopItem final : public platform::Component {
    // Raised by the shop's items only; the shop listens through the view below.
    static inline platform::Event<BuildingShopItem&> onUncovered;
    static const platform::StaticReset eventsReset;

public:
    // The player tapped the "new" cover off (the shop puffs the smoke over it).
    static inline const platform::EventView<BuildingShopItem&> OnUncovered{onUncovered};

    static constexpr const char* ClassName = "BuildingShopItem";
    static constexpr int LockText = 1101;
    static constexpr float startY = -900;
    static constexpr float endY = -154;
    static constexpr double EnterLength = 0.5;
    static constexpr double SmokeLife = 0.42;
    static constexpr double FlashLength = 0.15;
    static constexpr int UncoverClip = 0;

    platform::Ref<BuildingShopItem_Lock> lockItem;
    platform::Ref<BuildingShopItem_New> newItem;
    platform::Ref<BuildingShopItem_Normal> normalItem;
    std::shared_ptr<platform::Prefab> newItemSmoke;
    platform::Ref<platform::Image> white;
    platform::Ref<Zentrok::SimpleAudioPlayer> simpleAudioPlayer;
    int buildingID = -1;
    platform::Tween tween;

    // The click sensor of the cover.
    void Awake() override;
    void OnDisable() override;
    // Shows the slot `index` of the shop's order `rows`.
    void SetUp(int index, const std::vector<const BuildingData*>& rows);
    void SetStartPos();
    void ShowEnterAni();
    void OnClickNewItem();

    // The lock text's chapter and section of an unlock progress.
    static int UnlockChapter(int progress) { return (progress - 1) / 5 + 1; }
    static int UnlockSection(int progress) { return (progress - 1) % 5 + 1; }
};
