#pragma once
// IdlePool: the idle items of the money display's pools (floating texts, coin flashes). An item leaves
// the pool when shown and comes back when its clip ends; a trim destroys the newest idle items beyond
// the pool's maximum.

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Resources.h"

#include <algorithm>
#include <memory>
#include <vector>

template <typename Item> class IdlePool {
public:
    // Idle items, first in line at index 0.
    std::vector<platform::Ref<Item>> items;

    // The first idle item, taken out of the pool; a new one made under `parent` when none is idle.
    template <typename Prepare>
    Item* Take(const std::shared_ptr<platform::Prefab>& itemTemplate, platform::Transform& parent, Prepare&& prepare) {
        std::erase_if(items, [](const platform::Ref<Item>& item) { return !item; });
        if (items.empty()) {
            platform::GameObject* made = platform::Instantiate(itemTemplate, &parent);
            Item* item = made != nullptr ? made->GetComponent<Item>() : nullptr;
            if (item == nullptr) {
                return nullptr;
            }
            prepare(*item);
            items.emplace_back(item);
        }
        Item* first = items.front().Get();
        items.erase(items.begin());
        return first;
    }
    void Return(Item& item) {
        item.gameObject().SetActive(false);
        items.emplace_back(&item);
    }
    void Trim(int maxCount) {
        while (static_cast<int>(items.size()) > std::max(maxCount, 0)) {
            if (items.back()) {
                platform::Object::Destroy(&items.back()->gameObject());
            }
            items.pop_back();
        }
    }
};
