#pragma once
// LoopObject: an endless scroll: the object slides along its right (or up) axis from where it started
// and jumps back every tile, so a repeating picture seems to run forever (the shop's marquee).

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace Zentrok {

class LoopObject : public platform::Component {
public:
    // Stored as a number by the scenes.
    enum LoopDir : int { Horizontal = 0, vertical = 1 };

    LoopDir dir = Horizontal;
    // Units per second; a negative speed runs a horizontal loop backwards.
    float speed = 1;
    float tileSize = 1;
    platform::Vector3 startPos;

    void SetTileSize(float size) { tileSize = size; }

    void Start() override;
    void Update() override;
};

} // namespace Zentrok
