#include "platform/render/Camera.h"

#include "platform/core/Statics.h"
#include "platform/device/Screen.h"
#include "platform/render/DrawOrder.h"
#include "platform/render/Rasteriser.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasOrder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextDrawing.h"

#include <algorithm>
#include <array>
#include <vector>

namespace platform {

namespace {
ComponentRegistry<Camera>& registry() {
    static ComponentRegistry<Camera> r;
    return r;
}
StaticReset reset("Camera", [] { registry().Clear(); });

template <typename ToPixel> Rect PixelBox(const std::array<Vector3, 4>& corners, ToPixel toPixel) {
    return Rasteriser::Around({toPixel(corners[0]), toPixel(corners[1]), toPixel(corners[2]), toPixel(corners[3])});
}

const Rect Everywhere{-1e9f, -1e9f, 2e9f, 2e9f};

template <typename ToPixel>
void PaintText(RenderTexture& target, Text& text, const GraphicPaint& paint, const std::optional<Rect>& clip,
               ToPixel toPixel) {
    // Glyphs are laid out in the whole rect, not the measured box the paint describes.
    const auto corners = text.rectTransform().GetWorldCorners();
    const Rect box = PixelBox({corners[0], corners[1], corners[2], corners[3]}, toPixel);
    const float units = text.rectTransform().rect().height;
    if (units <= 0 || box.height <= 0) {
        return;
    }
    TextDrawing::Draw(target, text, box, box.height / units, paint.color, clip);
}

template <typename ToPixel> void PaintGraphic(RenderTexture& target, Graphic& graphic, ToPixel toPixel) {
    auto paint = graphic.Paint();
    if (!paint) {
        return;
    }
    const Rect box = PixelBox(paint->corners, toPixel);
    std::optional<Rect> clip;
    if (paint->clip) {
        const Rect& c = *paint->clip;
        const Vector3 lo{c.xMin(), c.yMin(), 0};
        const Vector3 hi{c.xMax(), c.yMax(), 0};
        clip = PixelBox({lo, Vector3{lo.x, hi.y, 0}, hi, Vector3{hi.x, lo.y, 0}}, toPixel);
    }
    if (auto* text = dynamic_cast<Text*>(&graphic)) {
        PaintText(target, *text, *paint, clip, toPixel);
    } else if (paint->picture) {
        Rasteriser::DrawPicture(target, box, *paint->picture, paint->uv, paint->color, false, false,
                                clip.value_or(Everywhere));
    } else {
        Rasteriser::FillRect(target, clip ? Rasteriser::Intersect(box, *clip) : box, paint->color);
    }
}
} // namespace

float Camera::aspect() const {
    return Screen::aspect();
}

Vector3 Camera::ViewportToWorld(Vector3 viewport, float viewAspect) const {
    const Vector3 local{(viewport.x - 0.5f) * 2 * orthographicSize * viewAspect,
                        (viewport.y - 0.5f) * 2 * orthographicSize, viewport.z};
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::WorldToViewport(Vector3 world, float viewAspect) const {
    const Vector3 local = transform().rotation().Inverse() * (world - transform().position());
    return {local.x / (2 * orthographicSize * viewAspect) + 0.5f, local.y / (2 * orthographicSize) + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return ViewportToWorld(viewport, aspect());
}
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    return WorldToViewport(world, aspect());
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / static_cast<float>(Screen::width()), screen.y / static_cast<float>(Screen::height()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(Screen::width()), viewport.y * static_cast<float>(Screen::height()),
            viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}
Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

void Camera::Render(RenderTexture& target, bool withOverlays) const {
    target.Clear(backgroundColor);
    const float w = static_cast<float>(target.width);
    const float h = static_cast<float>(target.height);
    const float viewAspect = w / h;
    auto worldToPixel = [&](Vector3 world) {
        const Vector3 v = WorldToViewport(world, viewAspect);
        return Vector2{v.x * w, v.y * h};
    };

    const float sx = w / static_cast<float>(Screen::width());
    const float sy = h / static_cast<float>(Screen::height());
    auto screenToPixel = [&](Vector3 screen) { return Vector2{screen.x * sx, screen.y * sy}; };

    // Sprites, and camera-space canvases each as a whole, in one draw order.
    struct Item {
        DrawOrder::Key key;
        SpriteRenderer* sprite = nullptr;
        std::vector<Graphic*> graphics;
    };
    std::vector<Item> items;
    for (Renderer* r : Renderer::All()) {
        auto* sr = dynamic_cast<SpriteRenderer*>(r);
        if (sr != nullptr && sr->sprite && sr->isActiveAndEnabled() &&
            LayerMask::Contains(cullingMask, sr->gameObject().layer)) {
            items.push_back({DrawOrder::Of(*sr), sr, {}});
        }
    }
    std::vector<std::pair<const Canvas*, std::size_t>> canvases;
    for (Graphic* g : CanvasOrder::BackToFront(RenderMode::ScreenSpaceCamera)) {
        const Canvas* root = g->rectTransform().rootCanvas();
        const bool seen = root->worldCamera ? root->worldCamera.Get() == this : Camera::main() == this;
        if (!seen || !LayerMask::Contains(cullingMask, g->gameObject().layer)) {
            continue;
        }
        auto at = std::find_if(canvases.begin(), canvases.end(), [root](const auto& c) { return c.first == root; });
        if (at == canvases.end()) {
            items.push_back({DrawOrder::Of(*root, SortingLayer::DefaultID, root->sortingOrder), nullptr, {}});
            at = canvases.insert(canvases.end(), {root, items.size() - 1});
        }
        items[at->second].graphics.push_back(g);
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return DrawOrder::Before(a.key, b.key); });
    for (const Item& item : items) {
        if (item.sprite != nullptr) {
            const Bounds b = item.sprite->bounds();
            const Vector3 lo = b.min();
            const Vector3 hi = b.max();
            const std::array<Vector3, 4> corners{lo, Vector3{lo.x, hi.y, lo.z}, hi, Vector3{hi.x, lo.y, lo.z}};
            const Rect box = PixelBox(corners, worldToPixel);
            if (auto picture = item.sprite->sprite->Picture()) {
                Rasteriser::DrawPicture(target, box, *picture, {0, 0, 1, 1}, item.sprite->color, item.sprite->flipX,
                                        item.sprite->flipY, Everywhere);
            } else {
                Rasteriser::FillRect(target, box, item.sprite->sprite->tint * item.sprite->color);
            }
        }
        for (Graphic* g : item.graphics) {
            PaintGraphic(target, *g, screenToPixel);
        }
    }

    for (Graphic* g : CanvasOrder::BackToFront(RenderMode::WorldSpace)) {
        if (LayerMask::Contains(cullingMask, g->gameObject().layer)) {
            PaintGraphic(target, *g, worldToPixel);
        }
    }
    if (!withOverlays) {
        return;
    }
    for (Graphic* g : CanvasOrder::BackToFront(RenderMode::ScreenSpaceOverlay)) {
        PaintGraphic(target, *g, screenToPixel);
    }
}

void Camera::OnEnable() {
    registry().Add(*this);
}
void Camera::OnDisable() {
    registry().Remove(*this);
}

Camera* Camera::main() {
    auto cameras = registry().Live();
    for (Camera* c : cameras) {
        if (c->isActiveAndEnabled() && c->gameObject().tag == MainCameraTag) {
            return c;
        }
    }
    for (Camera* c : cameras) {
        if (c->isActiveAndEnabled()) {
            return c;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    return registry().Live();
}

} // namespace platform
