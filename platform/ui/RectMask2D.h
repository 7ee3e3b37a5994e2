#pragma once
// RectMask2D: clips the graphics below it to its rect, for drawing and for the pointer (a list item
// scrolled out of a viewport can be neither seen nor tapped).

#include "platform/scene/Component.h"

namespace platform {

class RectMask2D : public Component {
public:
};

} // namespace platform
