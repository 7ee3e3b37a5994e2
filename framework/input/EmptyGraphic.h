#pragma once
// EmptyGraphic: an invisible touch area: it draws nothing but still catches the pointer (the title
// screen's skip area).

#include "platform/ui/Graphic.h"

namespace Zentrok {

class EmptyGraphic : public platform::Graphic {
protected:
    std::optional<platform::Rect> PaintRect() const override { return std::nullopt; }
};

} // namespace Zentrok
