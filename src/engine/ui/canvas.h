#pragma once
// The root of a tree of interface widgets, drawn in screen space after the world.
//
// A canvas covers the logical screen (at least 1280 x 720, in the window's shape) and lays out
// its widgets in reference pixels (1280 x 720 by default), scaled to the screen. In the
// MatchWidthOrHeight mode the scale follows the screen's width, its height, or a blend of the
// two (MatchWidthOrHeight 0 = width, 1 = height, geometric blend between); in the Expand mode it
// is the larger scale at which the whole reference area fits, so that panels keep their
// designed size and the canvas grows along the screen's longer side. Either way the canvas
// measures screen / scale reference pixels, so widgets anchored to its edges stay at the
// screen's edges. Texts are rasterised for the window's pixels.
//
// Widgets draw in hierarchy order (parents first, then children in order, then later canvases
// by SortingOrder), only while active in the hierarchy. The world needs a UiService for
// canvases to be drawn and to receive pointers; a Canvas below another canvas is an ordinary
// object of the outer one.
#include <functional>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/screen.h"
#include "engine/ui/rect_layout.h"

namespace Engine {

enum class CanvasScaleMode { MatchWidthOrHeight, Expand };

class Canvas : public Component {
    SKIPMOOR_COMPONENT(Canvas)
public:
    Vec2 ReferenceResolution{static_cast<float>(Screen::WIDTH), static_cast<float>(Screen::HEIGHT)};
    CanvasScaleMode ScaleMode = CanvasScaleMode::MatchWidthOrHeight;
    float MatchWidthOrHeight = 0.5f;
    // Canvases with a lower order are drawn first and receive pointers last.
    int SortingOrder = 0;

    void OnCreate() override;
    void OnDestroy() override;

    // The area this canvas covers: the logical screen.
    static ScreenRect AreaRect();
    // The part of the logical screen clear of notches and rounded corners (Viewport::SafeInsets).
    static ScreenRect SafeRect();
    // Logical pixels per reference pixel.
    float ScaleFactor() const;
    // The canvas size in reference pixels.
    Vec2 ReferenceSize() const;

    // The canvas at the root of the object's chain of parents, or nullptr.
    static Canvas* Of(const SceneObject& object);
    // Whether this canvas draws on its own (it is not below another canvas).
    bool IsRoot() const;

    using Visitor = std::function<void(SceneObject& object, const ScreenRect& rect, float scale)>;
    // Calls visit for the canvas object and each descendant active in the hierarchy, parents
    // first, with its rectangle in logical screen coordinates; nothing when the canvas is inactive.
    void Walk(const Visitor& visit) const;
};

}  // namespace Engine
