/*
 * Edits rectangles, joined regions and whole kinds of cells in a LevelDocument the caller owns.
 * Copying and clearing go through ClippedArea first, so their loops work on grid coordinates,
 * while a paste may hand Set cells beyond the edge. Flipping in place is built from the other
 * steps: copy, mirror the copy, paste it back at the clipped corner. No state is kept between
 * calls.
 */
#include "editor/level_edits.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace Skipmoor::Editor {

// Row and column are taken apart, so the result may be neither end: From {5, 2} and To {3, 7} give
// {3, 2}.
Cell CellArea::TopLeft() const {
    return {std::min(From.Row, To.Row), std::min(From.Column, To.Column)};
}

// Both ends count: rows 3 to 5 are three, and equal corners make one cell, so an area is never
// empty.
int32_t CellArea::Rows() const { return std::abs(From.Row - To.Row) + 1; }

int32_t CellArea::Columns() const { return std::abs(From.Column - To.Column) + 1; }

bool CellArea::Contains(Cell cell) const {
    const Cell top = TopLeft();
    return cell.Row >= top.Row && cell.Row < top.Row + Rows() && cell.Column >= top.Column &&
           cell.Column < top.Column + Columns();
}

std::optional<CellArea> ClippedArea(const LevelDocument& level, CellArea area) {
    const Cell top = area.TopLeft();
    // A 3 by 3 area at {-1, -1} on a larger grid becomes {0, 0} to {1, 1}.
    const Cell from{std::max(top.Row, 0), std::max(top.Column, 0)};
    const Cell to{std::min(top.Row + area.Rows() - 1, level.Rows() - 1),
                  std::min(top.Column + area.Columns() - 1, level.Columns() - 1)};
    // An area wholly off the grid leaves the corners crossed: rows 12 to 14 on a grid of 10 rows
    // give 12 and 9. It must be caught here, as Rows() takes the absolute difference and would
    // make a real area of them.
    if (from.Row > to.Row || from.Column > to.Column) return std::nullopt;
    return CellArea{from, to};
}

std::optional<LevelPart> CopyPart(const LevelDocument& level, CellArea area) {
    const std::optional<CellArea> clipped = ClippedArea(level, area);
    if (!clipped) return std::nullopt;
    LevelPart part{clipped->Rows(), clipped->Columns(), {}};
    part.Cells.reserve(static_cast<size_t>(part.Rows) * static_cast<size_t>(part.Columns));
    // Row by row, the order FlippedPart relies on to find where a row starts.
    for (int32_t row = 0; row < part.Rows; ++row) {
        for (int32_t column = 0; column < part.Columns; ++column) {
            part.Cells.push_back(
                level.At({clipped->From.Row + row, clipped->From.Column + column}));
        }
    }
    return part;
}

bool ClearArea(LevelDocument& level, CellArea area) {
    const std::optional<CellArea> clipped = ClippedArea(level, area);
    return clipped && level.Fill(clipped->From, clipped->To, LevelItemType::None);
}

bool PastePart(LevelDocument& level, const LevelPart& part, Cell topLeft) {
    bool changed = false;
    for (int32_t row = 0; row < part.Rows; ++row) {
        for (int32_t column = 0; column < part.Columns; ++column) {
            // `|=` does not short-circuit, so Set still runs for the cells after the first change.
            changed |=
                level.Set({topLeft.Row + row, topLeft.Column + column}, part.At(row, column));
        }
    }
    return changed;
}

LevelPart FlippedPart(const LevelPart& part) {
    LevelPart flipped = part;
    for (int32_t row = 0; row < part.Rows; ++row) {
        // With 4 columns, row 2 spans indexes 8 to 11.
        auto first = flipped.Cells.begin() + static_cast<ptrdiff_t>(row) * part.Columns;
        std::reverse(first, first + part.Columns);
    }
    return flipped;
}

bool FlipArea(LevelDocument& level, CellArea area) {
    const std::optional<LevelPart> part = CopyPart(level, area);
    // The part was cut to the grid, so it goes back at the clipped corner: an area starting at
    // column -2 is pasted at column 0. A part exists only where ClippedArea has a value, so the
    // second call can be dereferenced.
    return part && PastePart(level, FlippedPart(*part), ClippedArea(level, area)->TopLeft());
}

bool FloodFill(LevelDocument& level, Cell from, LevelItemType kind) {
    if (!level.Contains(from)) return false;
    const LevelItemType old = level.At(from);
    // Without this, filled cells would still match `old` and be pushed again without end.
    if (old == kind) return false;
    // The cells are set as they are reached, so the grid itself marks what was visited.
    std::vector<Cell> open{from};
    level.Set(from, kind);
    while (!open.empty()) {
        const Cell cell = open.back();
        open.pop_back();
        const Cell sides[] = {{cell.Row - 1, cell.Column},
                              {cell.Row + 1, cell.Column},
                              {cell.Row, cell.Column - 1},
                              {cell.Row, cell.Column + 1}};
        for (const Cell side : sides) {
            if (level.Contains(side) && level.At(side) == old) {
                level.Set(side, kind);
                open.push_back(side);
            }
        }
    }
    return true;
}

bool KeepOneOf(LevelDocument& level, const LevelDocument& before, LevelItemType kind) {
    if (level.CountOf(kind) <= 1) return false;
    std::vector<Cell> cells;
    std::optional<Cell> placed;
    for (int32_t row = 0; row < level.Rows(); ++row) {
        for (int32_t column = 0; column < level.Columns(); ++column) {
            const Cell cell{row, column};
            if (level.At(cell) != kind) continue;
            cells.push_back(cell);
            if (!placed && before.At(cell) != kind) placed = cell;
        }
    }
    // The count above was at least two, so `cells` has a front.
    const Cell keep = placed.value_or(cells.front());
    for (const Cell cell : cells) {
        if (!(cell == keep)) level.Set(cell, LevelItemType::None);
    }
    return true;
}

bool ReplaceKind(LevelDocument& level, LevelItemType from, LevelItemType to) {
    if (from == to || level.CountOf(from) == 0) return false;
    for (int32_t row = 0; row < level.Rows(); ++row) {
        for (int32_t column = 0; column < level.Columns(); ++column) {
            if (level.At({row, column}) == from) level.Set({row, column}, to);
        }
    }
    return true;
}

}  // namespace Skipmoor::Editor
