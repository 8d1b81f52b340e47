/*
 * Finds the rectangle of each widget from its parent's. ArrangeChild applies the first rule that
 * fits, and both Canvas::Walk and ScreenRectOf go through it, so the drawn rectangle and the one
 * asked for agree. ScreenRectOf climbs to the outermost canvas and arranges every level on the way
 * back down, at a cost that grows with the depth.
 */
#include "engine/ui/rect_layout.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout.h"

namespace Engine {

bool ScreenRect::Contains(Vec2 point) const {
    Vec2 max = Max();
    return point.x >= Min.x && point.x <= max.x && point.y >= Min.y && point.y <= max.y;
}

ScreenRect ScreenRect::Grown(Vec2 margin) const { return {Min - margin, Size + margin * 2.0f}; }

ScreenRect ScreenRect::Intersection(const ScreenRect& other) const {
    Vec2 low{std::max(Min.x, other.Min.x), std::max(Min.y, other.Min.y)};
    Vec2 high{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
    // Rectangles that do not meet give a negative difference, which becomes a size of 0.
    return {low, {std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)}};
}

void RectLayout::Place(Vec2 anchor, Vec2 offset, Vec2 size, Vec2 pivot) {
    AnchorMin = anchor;
    AnchorMax = anchor;
    Offset = offset;
    Size = size;
    Pivot = pivot;
}

void RectLayout::Stretch(float margin) {
    AnchorMin = {0.0f, 0.0f};
    AnchorMax = {1.0f, 1.0f};
    Pivot = {0.5f, 0.5f};
    Offset = {};
    // Arrange adds Size to the anchored span, so a negative one shrinks it; the centred pivot
    // shares the loss equally between opposite sides.
    Size = {-2.0f * margin, -2.0f * margin};
}

ScreenRect RectLayout::Arrange(const ScreenRect& parent, float scale) const {
    Vec2 anchorMin{parent.Min.x + AnchorMin.x * parent.Size.x,
                   parent.Min.y + AnchorMin.y * parent.Size.y};
    Vec2 anchorMax{parent.Min.x + AnchorMax.x * parent.Size.x,
                   parent.Min.y + AnchorMax.y * parent.Size.y};
    Vec2 span = anchorMax - anchorMin;
    // Across a parent 1000 wide from 0, anchors 0.25 and 0.75 with Size 20 at scale 1 give a span
    // of 500 and a width of 520; a pivot of 0.5 lies at 500, so the left edge is at 240.
    Vec2 size = span + Size * scale;
    Vec2 pivotPoint{anchorMin.x + span.x * Pivot.x, anchorMin.y + span.y * Pivot.y};
    pivotPoint += Offset * scale;
    return {{pivotPoint.x - size.x * Pivot.x, pivotPoint.y - size.y * Pivot.y}, size};
}

ScreenRect RectLayout::ArrangeChild(const SceneObject& child, const ScreenRect& parent,
                                    float scale) {
    if (SceneObject* owner = child.Parent()) {
        if (const auto* grid = owner->GetComponent<GridLayout>()) {
            int index = GridLayout::CellIndexOf(child);
            // An inactive child has no cell and falls through to the rules below.
            if (index >= 0) return grid->CellRect(index, parent, scale);
        }
    }
    if (child.GetComponent<SafeArea>()) return parent.Intersection(Canvas::SafeRect());
    if (const auto* layout = child.GetComponent<RectLayout>())
        return layout->Arrange(parent, scale);
    return parent;
}

namespace {

ScreenRect RectBelow(const SceneObject& object, const Canvas& canvas) {
    // Ends the recursion. Canvas::Of found this canvas on the object's own chain of parents, so
    // Parent() is not null before it is reached.
    if (&object == &canvas.Owner()) return Canvas::AreaRect();
    ScreenRect parent = RectBelow(*object.Parent(), canvas);
    return RectLayout::ArrangeChild(object, parent, canvas.ScaleFactor());
}

}  // namespace

std::optional<ScreenRect> RectLayout::ScreenRectOf(const SceneObject& object) {
    const Canvas* canvas = Canvas::Of(object);
    if (!canvas) return std::nullopt;
    return RectBelow(object, *canvas);
}

}  // namespace Engine
