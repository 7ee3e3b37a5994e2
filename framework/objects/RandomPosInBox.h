#pragma once
// RandomPosInBox: random points in the box spanned by two marker transforms at opposite corners
// (where believers appear and walk, where coin bubbles and money texts appear).

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Zentrok {

class RandomPosInBox : public platform::Component {
public:
    platform::Ref<platform::Transform> min;
    platform::Ref<platform::Transform> max;
    // Editor outline of the box (there is no editor here; kept with the scene's values).
    bool showInGizmos = true;
    platform::Color gizmosColor = platform::Color::red();

    // A point between the markers' world positions (the corners may come in either order).
    platform::Vector3 GetRandPosInBox() const;
    // The same between the markers' local positions.
    platform::Vector3 GetRandLocalPosInBox() const;
    platform::Vector3 Min() const;
    platform::Vector3 Max() const;
};

} // namespace Zentrok
