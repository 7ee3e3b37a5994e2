#pragma once
// ClothItemCreator: builds a dressing room's list from its cloth list asset, one item per row, as a ring
// that puts the worn cloth fourth. CatClothItemCreator and PimoClothItemCreator are the two rooms'
// creators; the room comes from the panel.

#include "core/data/TableRows.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {
class Prefab;
class TextAsset;
class Transform;
} // namespace platform
class DressingPanelBase;

class ClothItemCreator : public platform::Component {
public:
    // The worn cloth's item stands at this index of the content.
    static constexpr int WornPlace = 3;
    static constexpr const char* ItemNamePrefix = "Cloth";

    platform::Ref<DressingPanelBase> dressingPanel;
    std::shared_ptr<platform::TextAsset> json;
    platform::Ref<platform::Transform> itemParent;
    std::shared_ptr<platform::Prefab> itemTemplate;
    // The rows of the asset, in its order.
    std::vector<ClothData> clothes;

    void SetUpClothItem();
    // Destroys the items at once, so the new ones are the only children.
    void ClearChild();
    void CreateClothItem();

    // The rows the items show, in content order: from the row WornPlace before the last row numbered
    // `worn` (row 0 when none is), wrapping round; empty without rows.
    static std::vector<std::size_t> RingOrder(const std::vector<int>& numbers, int worn);
    // The array under `key` of a cloth list document; DataError naming the asset when it is not JSON, has
    // no such array, or a row is not a cloth with a numeric id.
    static std::vector<ClothData> ReadList(const platform::TextAsset& asset, const char* key);
};

class CatClothItemCreator final : public ClothItemCreator {
public:
    static constexpr const char* ClassName = "CatClothItemCreator";
};

class PimoClothItemCreator final : public ClothItemCreator {
public:
    static constexpr const char* ClassName = "PimoClothItemCreator";
};
