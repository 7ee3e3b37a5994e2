#include "platform/ui/Canvas.h"

#include "platform/core/Statics.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace platform {

namespace {
ComponentRegistry<Canvas>& registry() {
    static ComponentRegistry<Canvas> r;
    return r;
}
StaticReset reset("Canvas", [] { registry().Clear(); });

Canvas* ParentCanvas(const Canvas& c) {
    const Transform* p = c.transform().parent();
    return p != nullptr ? p->gameObject().GetComponentInParent<Canvas>() : nullptr;
}
} // namespace

bool Canvas::isRootCanvas() const {
    return ParentCanvas(*this) == nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* up = ParentCanvas(*c)) {
        c = up;
    }
    return const_cast<Canvas*>(c);
}

int Canvas::renderOrder() const {
    if (overrideSorting) {
        return sortingOrder;
    }
    Canvas* up = ParentCanvas(*this);
    return up != nullptr ? up->renderOrder() : sortingOrder;
}

void Canvas::OnEnable() {
    registry().Add(*this);
}
void Canvas::OnDisable() {
    registry().Remove(*this);
}

std::vector<Canvas*> Canvas::All() {
    return registry().Live();
}

} // namespace platform
