/*
 * Helpers for widgets: tinting one colour by another and appending a textured rectangle to the
 * draw list.
 */
#include "engine/ui/widget.h"

namespace Engine {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void AppendRectQuad(DrawList& list, const std::shared_ptr<const Image>& image,
                    const ScreenRect& rect, Color tint, Vec2 uvTopLeft, Vec2 uvBottomRight) {
    Vec2 min = rect.Min;
    Vec2 max = rect.Max();
    Vec2 uv0 = uvTopLeft;
    Vec2 uv1 = uvBottomRight;
    // Corners run from the bottom left with y upwards, while v counts from the top, so the lower
    // corners take uv1.y and the upper ones uv0.y.
    list.AddQuad(
        image, {Vec2{min.x, min.y}, Vec2{max.x, min.y}, Vec2{max.x, max.y}, Vec2{min.x, max.y}},
        {Vec2{uv0.x, uv1.y}, Vec2{uv1.x, uv1.y}, Vec2{uv1.x, uv0.y}, Vec2{uv0.x, uv0.y}}, tint);
}

}  // namespace Engine
