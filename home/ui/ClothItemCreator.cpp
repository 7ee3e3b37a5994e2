/*
 * Turns a room's JSON cloth list into the items of its scroll content. SetUpClothItem clears the
 * old items, reads the rows and creates one item for each, in the order given by RingOrder.
 * Reading comes after clearing, so a list that fails with DataError leaves the content empty.
 */
#include "home/ui/ClothItemCreator.h"

#include "core/data/NewPlayerData.h"
#include "home/ui/ClothItem.h"
#include "home/ui/ClothRoom.h"
#include "home/ui/DressingPanelBase.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/store/JsonFields.h"

#include <string>

using namespace platform;

void ClothItemCreator::SetUpClothItem() {
    ClearChild();
    if (!json) {
        throw DataError(std::string(gameObject().name) + ": the cloth list asset is not set");
    }
    clothes = ReadList(*json, dressingPanel->Room().listKey);
    CreateClothItem();
}

void ClothItemCreator::ClearChild() {
    if (!itemParent) {
        return;
    }
    // The loop ends only because DestroyImmediate removes the child at once; with a delayed
    // destroy the count would not fall.
    while (itemParent->childCount() > 0) {
        Object::DestroyImmediate(&itemParent->GetChild(0)->gameObject());
    }
}

void ClothItemCreator::CreateClothItem() {
    DressingPanelBase& panel = *dressingPanel;
    const ClothRoom& room = panel.Room();
    // Has to happen before the items are set up, since ClothItem::SetUp asks the record which
    // button to show.
    if (room.ownsTableClothes) {
        NewPlayerData::BuyAllCatCloth();
    }
    std::vector<int> numbers;
    for (const ClothData& row : clothes) {
        numbers.push_back(row.Number());
    }
    if (clothes.empty()) {
        Log::Warning(std::string(gameObject().name) + ": the cloth list has no rows");
    }
    for (const std::size_t at : RingOrder(numbers, room.nowCloth())) {
        GameObject* item = Instantiate(itemTemplate, itemParent.Get());
        // Named by the cloth, so a script or a dump finds it wherever the ring put it.
        item->name = ItemNamePrefix + clothes[at].ID();
        item->GetComponent<ClothItem>()->SetUp(panel, clothes[at]);
    }
}

// With numbers 1 to 6 and 5 worn, w is 4 and the order is 1, 2, 3, 4, 5, 0, so row 4 stands at
// index 3. With two rows and w 0 the start is -3; the remainder is -1, and adding n makes it row
// 1. Without rows the loops do not run, so nothing is divided by zero.
std::vector<std::size_t> ClothItemCreator::RingOrder(const std::vector<int>& numbers, int worn) {
    const auto n = static_cast<long>(numbers.size());
    long w = 0;
    for (long i = 0; i < n; ++i) {
        if (numbers[static_cast<std::size_t>(i)] == worn) {
            w = i;
        }
    }
    std::vector<std::size_t> order;
    for (long i = 0; i < n; ++i) {
        // Fewer rows than the worn cloth's place would make the start negative.
        const long at = ((w - WornPlace + i) % n + n) % n;
        order.push_back(static_cast<std::size_t>(at));
    }
    return order;
}

std::vector<ClothData> ClothItemCreator::ReadList(const TextAsset& asset, const char* key) {
    OrderedJson document;
    try {
        document = OrderedJson::parse(asset.text);
    } catch (const nlohmann::json::exception& error) {
        throw DataError("cloth list '" + asset.path + "' is not valid JSON: " + error.what());
    }
    // The tests depend on their order: the key is looked up only in an object, and indexed only
    // once it is known to be there.
    if (!document.is_object() || !document.contains(key) || !document[key].is_array()) {
        throw DataError("cloth list '" + asset.path + "' has no array \"" + key + "\"");
    }
    std::vector<ClothData> rows;
    try {
        ReadJsonInto(document[key], rows);
        for (const ClothData& row : rows) {
            // Called only for its check: a row whose id is not numeric fails here, where the error
            // can name the asset, and not later while items are being created.
            row.Number();
        }
    } catch (const DataError& error) {
        throw DataError("cloth list '" + asset.path + "': " + error.what());
    }
    return rows;
}
