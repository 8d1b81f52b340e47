#pragma once
// The editor's edits of many cells at once: a rectangle's cells as a part (copy, cut, delete,
// flip, paste), a flood fill and replacing a kind everywhere. Each changes the level and says
// whether anything changed; the session records each call as one undo step.
//
// A pasted part covers its whole rectangle, its empty cells included: a copied gap in the ground
// pastes as a gap, as it was copied. Cells that fall outside the grid are left out.
#include "editor/level_document.h"
#include "level_content/level_part_code.h"

namespace Skipmoor::Editor {

using ::Level::LevelPart;

// A rectangle of cells, its corners in any order.
struct CellArea {
    Cell From;
    Cell To;
    Cell TopLeft() const;
    int32_t Rows() const;
    int32_t Columns() const;
    bool Contains(Cell cell) const;
    bool operator==(const CellArea&) const = default;
};

// The area clipped to the grid; nothing when no cell of it lies on the grid.
std::optional<CellArea> ClippedArea(const LevelDocument& level, CellArea area);
// The cells of an area (clipped to the grid) as a part; nothing when it holds no cell.
std::optional<LevelPart> CopyPart(const LevelDocument& level, CellArea area);
// Empties the cells of an area.
bool ClearArea(LevelDocument& level, CellArea area);
// Places the part's cells with its top left at the cell.
bool PastePart(LevelDocument& level, const LevelPart& part, Cell topLeft);
// The part as seen in a mirror: its columns in the opposite order.
LevelPart FlippedPart(const LevelPart& part);
// Turns the area's cells over, left to right, in place.
bool FlipArea(LevelDocument& level, CellArea area);
// Every cell joined to the one given through edges, of the kind it holds, becomes `kind`.
bool FloodFill(LevelDocument& level, Cell from, LevelItemType kind);
// Leaves one cell of the kind: the first (row by row) of those that did not hold it before, else
// the first; returns whether any other was emptied.
bool KeepOneOf(LevelDocument& level, const LevelDocument& before, LevelItemType kind);
// Every cell of one kind becomes the other.
bool ReplaceKind(LevelDocument& level, LevelItemType from, LevelItemType to);

}  // namespace Skipmoor::Editor
