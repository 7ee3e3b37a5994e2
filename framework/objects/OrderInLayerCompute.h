#pragma once
// OrderInLayerCompute: draw order from ground height, so what stands lower on the screen is drawn in
// front: order = the foot marker's world height × -1000, cut towards zero.

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace platform {
class SortingGroup;
class SpriteRenderer;
} // namespace platform

namespace Zentrok {

class OrderInLayerCompute : public platform::Component {
public:
    // Stored as a number by the scenes.
    enum SortingType : int { SpriteRender = 0, SortingGroup = 1 };

    static constexpr float OrderPerUnit = -1000.0f;
    static constexpr const char* NoSortingTypeError = "沒有指定Sorting Type!!!";

    SortingType type = SpriteRender;
    platform::Ref<platform::SortingGroup> sortingGroup;
    std::vector<platform::Ref<platform::SpriteRenderer>> sprites;
    platform::Ref<platform::Transform> groundPos;
    // Computed once, on the first frame.
    bool isStatic = false;

    // The order for a foot at this world height.
    static int OrderFor(float height);

    void Start() override;
    void Update() override;
    void Compute();
};

} // namespace Zentrok
