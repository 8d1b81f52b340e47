/*
 * Converts between a child's place among its siblings and a cell on the screen, and sizes a grid
 * for a number of cells. RectLayout::ArrangeChild takes the index from CellIndexOf and passes it
 * to CellRect, so deactivating a child moves the later ones up by one cell.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>

namespace Engine {

ScreenRect GridLayout::CellRect(int index, const ScreenRect& grid, float scale) const {
    int columns = std::max(Columns, 1);
    // With 3 columns, index 4 falls in column 1 of row 1, both counted from 0.
    int column = index % columns;
    int row = index / columns;
    Vec2 cell = CellSize * scale;
    float left = grid.Min.x + static_cast<float>(Padding.Left) * scale +
                 static_cast<float>(column) * (cell.x + Spacing.x * scale);
    // Rows run downward while y grows upward, so this is the cell's upper edge and its height is
    // taken off for the corner.
    float top = grid.Max().y - static_cast<float>(Padding.Top) * scale -
                static_cast<float>(row) * (cell.y + Spacing.y * scale);
    return {{left, top - cell.y}, cell};
}

Vec2 GridLayout::PreferredSize(int count) const {
    int columns = std::max(Columns, 1);
    int usedColumns = std::min(std::max(count, 0), columns);
    // Rounds up: 7 cells in 3 columns take (7 + 2) / 3 = 3 rows, while 0 cells take none and leave
    // only the padding.
    int rows = (std::max(count, 0) + columns - 1) / columns;
    auto span = [](int cells, float cell, float spacing) {
        return cells == 0
                   ? 0.0f
                   : static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * spacing;
    };
    return {
        span(usedColumns, CellSize.x, Spacing.x) + static_cast<float>(Padding.Left + Padding.Right),
        span(rows, CellSize.y, Spacing.y) + static_cast<float>(Padding.Top + Padding.Bottom)};
}

int GridLayout::CellIndexOf(const SceneObject& child) {
    const SceneObject* parent = child.Parent();
    if (!parent || !child.ActiveSelf()) return -1;
    int index = 0;
    for (size_t i = 0; i < parent->ChildCount(); ++i) {
        const SceneObject& sibling = parent->Child(i);
        if (&sibling == &child) return index;
        if (sibling.ActiveSelf()) ++index;
    }
    return -1;
}

}  // namespace Engine
