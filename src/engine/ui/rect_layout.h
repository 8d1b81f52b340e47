#pragma once
// The rectangle a widget occupies, laid out inside its parent's rectangle.
//
// Anchors are fractions (0..1) of the parent rectangle: AnchorMin is where the rectangle's
// bottom-left reference sits, AnchorMax its top-right one. When the two are equal the rectangle
// has the fixed Size; when they differ, the rectangle stretches with the parent and Size is added
// to the anchored span. Offset moves the rectangle's pivot away from the anchored point. Offset
// and Size are in reference pixels of the canvas (1280 x 720 by default), y upward.
//
// An object without a RectLayout fills its parent's rectangle; a child of an object with a
// GridLayout takes its grid cell instead; an object with a SafeArea takes the part of its
// parent's rectangle that lies inside the screen's safe area. The object's transform is not used by
// widgets.
#include <optional>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/scene_object.h"

namespace Engine {

// A rectangle in logical screen coordinates (origin bottom-left, y up).
struct ScreenRect {
    Vec2 Min;
    Vec2 Size;

    Vec2 Max() const { return Min + Size; }
    Vec2 Center() const { return Min + Size * 0.5f; }
    // Inclusive of the edges.
    bool Contains(Vec2 point) const;
    // The rectangle grown by margin on each side (a negative margin shrinks it).
    ScreenRect Grown(Vec2 margin) const;
    // The part shared with another rectangle (empty, at the nearer corner, when none is).
    ScreenRect Intersection(const ScreenRect& other) const;
    constexpr bool operator==(const ScreenRect&) const = default;
};

// Keeps an object's rectangle, and so its children, clear of notches and rounded corners: the
// parent's rectangle cut to Canvas::SafeRect(). HUDs and on-screen controls hang below one.
class SafeArea : public Component {
    SKIPMOOR_COMPONENT(SafeArea)
};

class RectLayout : public Component {
    SKIPMOOR_COMPONENT(RectLayout)
public:
    Vec2 AnchorMin{0.5f, 0.5f};
    Vec2 AnchorMax{0.5f, 0.5f};
    // The point of the rectangle that Offset places, 0..1 across it; (0.5, 0.5) is its centre.
    Vec2 Pivot{0.5f, 0.5f};
    Vec2 Offset;
    Vec2 Size{100.0f, 100.0f};

    // A fixed-size rectangle with its pivot at an anchor point of the parent.
    void Place(Vec2 anchor, Vec2 offset, Vec2 size, Vec2 pivot = {0.5f, 0.5f});
    // Stretches over the parent with a margin (reference pixels) on every side.
    void Stretch(float margin = 0.0f);

    // This rectangle inside a parent rectangle, at a canvas scale (logical pixels per reference
    // pixel).
    ScreenRect Arrange(const ScreenRect& parent, float scale) const;

    // The rectangle of any object below a canvas, in logical screen coordinates, as the canvas
    // lays it out now; nullopt when the object is not below a canvas.
    static std::optional<ScreenRect> ScreenRectOf(const SceneObject& object);
    // The rectangle of a child object inside its parent's rectangle: its grid cell, the safe
    // part of the parent, its own layout, or the whole parent rectangle.
    static ScreenRect ArrangeChild(const SceneObject& child, const ScreenRect& parent, float scale);
};

}  // namespace Engine
