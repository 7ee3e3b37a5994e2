#include "platform/ui/ScrollRect.h"

#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

#include <cmath>
#include <limits>

namespace platform {

namespace {
float& On(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float On(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far an elastic edge gives for an overstretch: less and less the further it is pulled.
float RubberDelta(float overStretching, float viewSize) {
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * Mathf::Sign(overStretching);
}

// Critically damped spring towards a target (the engine's smooth damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0;
    }
    return output;
}
} // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) {
        return v;
    }
    return gameObject().transformAs<RectTransform>();
}

void ScrollRect::TakeBoundsKey(RectTransform& view, RectTransform& c, std::vector<std::uint32_t>& key) const {
    key.clear();
    RectTransform::AppendLayoutKey(view, key);
    RectTransform::AppendLayoutKey(c, key);
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    RectTransform* c = content.Get();
    if (view == nullptr || c == nullptr) {
        view_ = content_ = {};
        boundsKnown_ = false;
        return;
    }
    // The bounds are a function of the key alone, and computing them again on an unchanged key moves nothing.
    TakeBoundsKey(*view, *c, scratchKey_);
    if (boundsKnown_ && scratchKey_ == boundsKey_) {
        return;
    }
    view->SyncLayout();
    const Rect vr = view->rect();
    view_ = {{vr.xMin(), vr.yMin()}, {vr.xMax(), vr.yMax()}};
    const auto corners = c->GetWorldCorners();
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi{-lo.x, -lo.y};
    for (const auto& w : corners) {
        const Vector3 p = view->InverseTransformPoint(w);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view is treated as view-sized, around its pivot.
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = On(view_.size(), axis) - (On(hi, axis) - On(lo, axis));
        if (excess > 0) {
            const float pivot = On(c->pivot, axis);
            On(lo, axis) -= excess * pivot;
            On(hi, axis) += excess * (1 - pivot);
        }
    }
    content_ = {lo, hi};
    contentAnchored_ = c->anchoredPosition();
    TakeBoundsKey(*view, *c, boundsKey_);
    boundsKnown_ = true;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) {
        return offset;
    }
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) {
            continue;
        }
        const float lo = On(content_.min, axis) + On(delta, axis);
        const float hi = On(content_.max, axis) + On(delta, axis);
        const float maxOffset = On(view_.max, axis) - hi;
        const float minOffset = On(view_.min, axis) - lo;
        if (minOffset < -0.001f) {
            On(offset, axis) = minOffset;
        } else if (maxOffset > 0.001f) {
            On(offset, axis) = maxOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (c == nullptr) {
        return;
    }
    const Vector2 current = c->anchoredPosition();
    if (!horizontal) {
        position.x = current.x;
    }
    if (!vertical) {
        position.y = current.y;
    }
    if (position != current) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

float ScrollRect::NormalizedOn(int axis) {
    UpdateBounds();
    const float contentSize = On(content_.size(), axis);
    const float viewSize = On(view_.size(), axis);
    if (contentSize <= viewSize) {
        return On(view_.min, axis) > On(content_.min, axis) ? 1.0f : 0.0f;
    }
    return (On(view_.min, axis) - On(content_.min, axis)) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedOn(int axis, float value) {
    RectTransform* c = content.Get();
    if (c == nullptr) {
        return;
    }
    UpdateBounds();
    const float hidden = On(content_.size(), axis) - On(view_.size(), axis);
    const float wantedMin = On(view_.min, axis) - value * hidden;
    Vector2 position = c->anchoredPosition();
    const float move = wantedMin - On(content_.min, axis);
    if (std::fabs(move) > 0.01f) {
        On(position, axis) += move;
        c->SetAnchoredPosition(position);
        On(velocity, axis) = 0;
        UpdateBounds();
    }
}

Vector2 ScrollRect::normalizedPosition() {
    return {NormalizedOn(0), NormalizedOn(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedOn(0, value.x);
    SetNormalizedOn(1, value.y);
}

bool ScrollRect::LocalCursor(Vector2 screen, Vector2& local) const {
    RectTransform* view = viewRect();
    if (view == nullptr) {
        return false;
    }
    auto p = view->ScreenToLocalPoint(screen);
    if (!p) {
        return false;
    }
    local = *p;
    return true;
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != InputButton::Left || !content || !isActiveAndEnabled()) {
        return;
    }
    UpdateBounds();
    if (!LocalCursor(data.position, pointerStart_)) {
        return;
    }
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    Vector2 local;
    if (!dragging_ || data.button != InputButton::Left || !content || !LocalCursor(data.position, local)) {
        return;
    }
    UpdateBounds();
    Vector2 position = contentStart_ + (local - pointerStart_);
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (On(offset, axis) != 0) {
                On(position, axis) -= RubberDelta(On(offset, axis), On(view_.size(), axis));
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button == InputButton::Left) {
        dragging_ = false;
    }
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (c == nullptr) {
        return;
    }
    UpdateBounds();
    const float dt = static_cast<float>(Time::unscaledDeltaTime);
    const Vector2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vector2::zero() || velocity != Vector2::zero())) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = On(velocity, axis);
            if (movementType == MovementType::Elastic && On(offset, axis) != 0) {
                const float current = On(position, axis);
                On(position, axis) = SmoothDamp(current, current + On(offset, axis), v, elasticity, dt);
                if (std::fabs(v) < 1) {
                    v = 0;
                }
            } else if (inertia) {
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) {
                    v = 0;
                }
                On(position, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            position += CalculateOffset(position - c->anchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    // Every change above went through UpdateBounds, so its reading still stands (without a view it has none).
    const Vector2 now = boundsKnown_ ? contentAnchored_ : c->anchoredPosition();
    if (dragging_ && inertia && dt > 0) {
        const Vector2 fresh = (now - prevPosition_) / dt;
        velocity = Vector2::Lerp(velocity, fresh, dt * 10);
    }
    const bool moved = !hasPrev_ || now != prevPosition_ || view_ != prevView_ || content_ != prevContent_;
    prevPosition_ = now;
    prevView_ = view_;
    prevContent_ = content_;
    hasPrev_ = true;
    if (moved) {
        onValueChanged.Raise(normalizedPosition());
    }
}

} // namespace platform
