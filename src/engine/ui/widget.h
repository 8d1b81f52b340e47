#pragma once
// The base of everything a canvas draws: a component that appends its quads to the frame's
// draw list inside the rectangle its object is laid out in.
#include "engine/component.h"
#include "engine/graphics/draw_list.h"
#include "engine/math.h"
#include "engine/screen.h"
#include "engine/ui/rect_layout.h"

namespace Engine {

// What a widget needs to know to draw: its rectangle (logical screen coordinates), the canvas
// scale (logical pixels per reference pixel) and the output (for pixel-exact text).
struct WidgetFrame {
    ScreenRect Rect;
    float Scale = 1.0f;
    Viewport Output;
};

class Widget : public Component {
public:
    // Multiplies the widget's picture or text colour.
    Engine::Color GetColor() const { return _color; }
    void SetColor(Engine::Color color) { _color = color; }

    virtual void AppendTo(DrawList& list, const WidgetFrame& frame) = 0;
    // Whether a pointer pressed on this widget's rectangle stops there instead of reaching the
    // buttons drawn below it.
    virtual bool BlocksPointer() const { return false; }

private:
    Engine::Color _color;
};

// Appends an axis-aligned quad over rect showing the part of the image between two image
// coordinates (0..1, v from the top; the whole image by default), or the plain colour without one.
void AppendRectQuad(DrawList& list, const std::shared_ptr<const Image>& image,
                    const ScreenRect& rect, Color tint, Vec2 uvTopLeft = {0.0f, 0.0f},
                    Vec2 uvBottomRight = {1.0f, 1.0f});
// The component-wise product of two colours.
Color Multiply(Color a, Color b);

}  // namespace Engine
