#pragma once
// Places the active children of its object in a grid of equal cells, row by row from the top-left
// corner of the object's rectangle, inside a padding. All sizes are reference pixels.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ui/rect_layout.h"

namespace Engine {

struct RectPadding {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;
};

class GridLayout : public Component {
    SKIPMOOR_COMPONENT(GridLayout)
public:
    Vec2 CellSize{100.0f, 100.0f};
    Vec2 Spacing;
    // Cells per row, at least 1.
    int Columns = 1;
    RectPadding Padding;

    void SetLeftPadding(int pixels) { Padding.Left = pixels; }

    // The rectangle of the cell at an index (0 = top-left, then along the row) inside the grid
    // object's rectangle, at a canvas scale.
    ScreenRect CellRect(int index, const ScreenRect& grid, float scale) const;
    // The size that holds `count` cells with the padding, in reference pixels.
    Vec2 PreferredSize(int count) const;
    // Position of a child among the grid's active children, or -1 when it is not one of them.
    static int CellIndexOf(const SceneObject& child);
};

}  // namespace Engine
