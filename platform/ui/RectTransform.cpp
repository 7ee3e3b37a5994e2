#include "platform/ui/RectTransform.h"

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace platform {

namespace {
Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
Vector2 Times(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
Vector2 XY(Vector3 v) {
    return {v.x, v.y};
}

void Put(std::vector<std::uint32_t>& key, float v) {
    key.push_back(std::bit_cast<std::uint32_t>(v));
}
void Put(std::vector<std::uint32_t>& key, int v) {
    key.push_back(static_cast<std::uint32_t>(v));
}
void Put(std::vector<std::uint32_t>& key, Vector2 v) {
    Put(key, v.x);
    Put(key, v.y);
}
void Put(std::vector<std::uint32_t>& key, Vector3 v) {
    Put(key, v.x);
    Put(key, v.y);
    Put(key, v.z);
}
void Put(std::vector<std::uint32_t>& key, Rect r) {
    Put(key, r.x);
    Put(key, r.y);
    Put(key, r.width);
    Put(key, r.height);
}

Camera* CameraOf(const Canvas* root) {
    if (root != nullptr && root->worldCamera) {
        return root->worldCamera.Get();
    }
    return Camera::main();
}
} // namespace

bool RectTransform::IsOverlayRoot() const {
    const Canvas* c = gameObject().GetComponent<Canvas>();
    return c != nullptr && c->renderMode != RenderMode::WorldSpace && c->isRootCanvas();
}

Rect RectTransform::ParentRect() const {
    if (const auto* p = dynamic_cast<const RectTransform*>(parent())) {
        return p->rect();
    }
    return {};
}

Rect RectTransform::rect() const {
    if (IsOverlayRoot()) {
        const float w = static_cast<float>(Screen::width());
        const float h = static_cast<float>(Screen::height());
        return {-w / 2, -h / 2, w, h};
    }
    const Rect p = ParentRect();
    const Vector2 size = Times(p.size(), anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::Reference(const Inputs& in) {
    const Vector2 fraction = Lerp2(in.anchorMin, in.anchorMax, in.pivot);
    return {in.parent.x + in.parent.width * fraction.x, in.parent.y + in.parent.height * fraction.y};
}

RectTransform::Inputs RectTransform::CurrentInputs() const {
    return {ParentRect(), parent() != nullptr ? parent()->GetInstanceID() : 0, anchorMin, anchorMax, pivot, true};
}

RectTransform::Resolved RectTransform::Resolve() const {
    const Inputs now = CurrentInputs();
    const Vector2 local = XY(localPosition);
    Vector2 anchored = anchored_;
    if (!cache_.valid) {
        // Untouched new widgets sit at their anchor point; a position set before the first layout stays.
        anchored = local == written_ ? anchored_ : local - Reference(now);
    } else if (cache_.parentId != now.parentId) {
        // Reparenting already placed the transform; keep it where SetParent put it.
        anchored = local - Reference(now);
    } else if (local != written_) {
        anchored = local - Reference(cache_);
    }
    return {anchored, Reference(now) + anchored, now};
}

void RectTransform::SyncSelf() {
    if (IsOverlayRoot()) {
        const Vector3 centre{Screen::width() / 2.0f, Screen::height() / 2.0f, 0};
        if (parent() == nullptr) {
            localPosition = centre;
        } else {
            SetPosition(centre);
        }
        localScale = Vector3::one();
        return;
    }
    const Resolved r = Resolve();
    anchored_ = r.anchored;
    localPosition.x = r.local.x;
    localPosition.y = r.local.y;
    written_ = r.local;
    cache_ = r.inputs;
}

void RectTransform::SyncLayout() {
    std::vector<RectTransform*> chain;
    for (Transform* t = this; t != nullptr; t = t->parent()) {
        if (auto* rt = dynamic_cast<RectTransform*>(t)) {
            chain.push_back(rt);
        }
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->SyncSelf();
    }
}

void RectTransform::AppendLayoutKey(const Transform& from, std::vector<std::uint32_t>& key) {
    Put(key, Screen::width());
    Put(key, Screen::height());
    for (const Transform* t = &from; t != nullptr; t = t->parent()) {
        Put(key, t->GetInstanceID());
        Put(key, t->localPosition);
        Put(key, t->localRotation.x);
        Put(key, t->localRotation.y);
        Put(key, t->localRotation.z);
        Put(key, t->localRotation.w);
        Put(key, t->localScale);
        const Canvas* canvas = t->gameObject().GetComponent<Canvas>();
        Put(key, canvas != nullptr ? canvas->GetInstanceID() : 0);
        Put(key, canvas != nullptr ? static_cast<int>(canvas->renderMode) : -1);
        const auto* rt = dynamic_cast<const RectTransform*>(t);
        Put(key, static_cast<int>(rt != nullptr));
        if (rt == nullptr) {
            continue;
        }
        Put(key, rt->anchorMin);
        Put(key, rt->anchorMax);
        Put(key, rt->sizeDelta);
        Put(key, rt->pivot);
        Put(key, rt->anchored_);
        Put(key, rt->written_);
        Put(key, rt->cache_.parent);
        Put(key, rt->cache_.parentId);
        Put(key, rt->cache_.anchorMin);
        Put(key, rt->cache_.anchorMax);
        Put(key, rt->cache_.pivot);
        Put(key, static_cast<int>(rt->cache_.valid));
    }
}

Vector2 RectTransform::anchoredPosition() const {
    return Resolve().anchored;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    SyncLayout();
    anchored_ = value;
    const Vector2 local = Reference(cache_) + value;
    localPosition.x = local.x;
    localPosition.y = local.y;
    written_ = local;
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Times(sizeDelta, pivot);
}
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Times(sizeDelta, Vector2::one() - pivot);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 change = value - offsetMin();
    sizeDelta -= change;
    SetAnchoredPosition(anchoredPosition() + Times(change, Vector2::one() - pivot));
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 change = value - offsetMax();
    sizeDelta += change;
    SetAnchoredPosition(anchoredPosition() + Times(change, pivot));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect p = ParentRect();
    if (axis == Axis::Horizontal) {
        sizeDelta.x = size - p.width * (anchorMax.x - anchorMin.x);
    } else {
        sizeDelta.y = size - p.height * (anchorMax.y - anchorMin.y);
    }
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
    SyncLayout();
    const Rect r = rect();
    return {TransformPoint({r.xMin(), r.yMin(), 0}), TransformPoint({r.xMin(), r.yMax(), 0}),
            TransformPoint({r.xMax(), r.yMax(), 0}), TransformPoint({r.xMax(), r.yMin(), 0})};
}

Vector3 RectTransform::WorldCenter() {
    SyncLayout();
    const Vector2 c = rect().center();
    return TransformPoint({c.x, c.y, 0});
}

Canvas* RectTransform::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* c = canvas();
    return c != nullptr ? c->rootCanvas() : nullptr;
}

Vector2 RectTransform::WorldToScreen(Vector3 world) {
    const Canvas* root = rootCanvas();
    if (root == nullptr || root->renderMode != RenderMode::WorldSpace) {
        return XY(world);
    }
    const Camera* cam = CameraOf(root);
    return cam != nullptr ? XY(cam->WorldToScreenPoint(world)) : XY(world);
}

std::optional<Vector2> RectTransform::ScreenToLocalPoint(Vector2 screen) {
    SyncLayout();
    const Canvas* root = rootCanvas();
    Vector3 world{screen.x, screen.y, position().z};
    if (root != nullptr && root->renderMode == RenderMode::WorldSpace) {
        const Camera* cam = CameraOf(root);
        if (cam == nullptr) {
            return std::nullopt;
        }
        world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
        world.z = position().z;
    }
    return XY(InverseTransformPoint(world));
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) {
    auto local = ScreenToLocalPoint(screen);
    return local && rect().Contains(*local);
}

} // namespace platform
