#pragma once
// BelieverUIItemGroup: one row of the believer book; its entries enter one after another.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <vector>

class BelieverUIItem;

class BelieverUIItemGroup final : public platform::Component {
public:
    static constexpr const char* ClassName = "BelieverUIItemGroup";
    static constexpr float itemShowDelay = 0.1f;

    // The row's entries in order.
    std::vector<platform::Ref<BelieverUIItem>> believerItems;

    // Entry j starts at delay + 0.1 × j.
    void OpenShow(float delay);
};
