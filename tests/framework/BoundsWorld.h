#pragma once
// A scene world with sprites of a given size and pivot, and the four bounds the extensions widen.

#include "platform/render/Sprite.h"
#include "tests/framework/SceneWorld.h"

#include <limits>
#include <memory>

namespace testing_support {

class BoundsWorld : public SceneWorld {
protected:
    static std::shared_ptr<platform::Sprite> MakeSprite(platform::Vector2 pixels, platform::Vector2 pivot) {
        auto s = std::make_shared<platform::Sprite>("s");
        s->size = pixels;
        s->pivot = pivot;
        return s;
    }
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
};

} // namespace testing_support
