#pragma once
// RectTransform: a widget's transform. Anchors (fractions of the parent's rect), a pivot (fraction of
// its own rect), a size delta and an anchored position lay it out against the parent's rect; a root
// overlay canvas spans the whole screen, so its world space is screen pixels.
//
// The local position stays the truth for where the widget is: moving the transform directly moves the
// anchored position with it. When the layout inputs change (anchors, pivot, the parent's rect, such as
// after a screen resize) the anchored position is kept and the local position follows; that happens
// lazily, on the next layout query or setter of this widget.

#include "platform/core/Math.h"
#include "platform/scene/Transform.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

class Canvas;

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    // Size beyond the distance between the anchors (the full size when the anchors meet).
    Vector2 sizeDelta{100, 100};
    Vector2 pivot{0.5f, 0.5f};

    // Pivot position relative to the anchor reference point.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    // Corners relative to the anchors (left-bottom and right-top), as stretch layouts set them.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    // The rectangle in local space, relative to the pivot.
    Rect rect() const;
    // The parent's rect (the screen for a root overlay canvas's children; empty without a widget parent).
    Rect ParentRect() const;
    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // World corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners();
    // The widget's rect centre in world space.
    Vector3 WorldCenter();
    // Screen pixels of a world point on this widget (through its canvas's camera in world space).
    Vector2 WorldToScreen(Vector3 world);
    // The local point under a screen point (null when a world-space canvas has no camera).
    std::optional<Vector2> ScreenToLocalPoint(Vector2 screen);
    // True when the screen point lies inside the rect.
    bool ContainsScreenPoint(Vector2 screen);

    // The canvas this widget belongs to (nearest up the hierarchy), and the root of that canvas tree.
    Canvas* canvas() const;
    Canvas* rootCanvas() const;

    // Brings this widget and its ancestors' local positions up to date with their layout inputs.
    void SyncLayout();

    // Appends, bit for bit, everything the layout and world-space queries of this transform read: each
    // transform up to the root (its identity, local position, rotation and scale, a widget's layout inputs and
    // synced state, the canvas on it) and the screen's size. Two equal keys mean those queries give the same
    // answers, so a caller can keep what it computed from them.
    static void AppendLayoutKey(const Transform& from, std::vector<std::uint32_t>& key);

private:
    struct Inputs {
        Rect parent;
        int parentId = 0;
        Vector2 anchorMin, anchorMax, pivot;
        bool valid = false;
    };
    struct Resolved {
        Vector2 anchored;
        Vector2 local;
        Inputs inputs;
    };
    Inputs CurrentInputs() const;
    Resolved Resolve() const;
    static Vector2 Reference(const Inputs& in);
    bool IsOverlayRoot() const;
    void SyncSelf();

    Vector2 anchored_;
    Vector2 written_;
    Inputs cache_;
};

} // namespace platform
