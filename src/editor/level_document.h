#pragma once
// The level being edited: the cells of its grid file, as the designer places them (before the
// builder completes them), and its settings. Every change keeps the grid rectangular and within
// the sizes the level file reader accepts.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game_core/level_records.h"

namespace Skipmoor::Editor {

using ::Level::Enums::LevelItemType;

// A cell of the grid: row from the top, column from the left.
struct Cell {
    int32_t Row = 0;
    int32_t Column = 0;
    constexpr bool operator==(const Cell&) const = default;
};

enum class Edge { Top, Bottom, Left, Right };

class LevelDocument {
public:
    // An empty level of the given size (clamped to the limits below).
    LevelDocument(int32_t rows = DEFAULT_ROWS, int32_t columns = DEFAULT_COLUMNS);
    // A level from a grid (rows from the top) and its settings; the grid must be rectangular.
    LevelDocument(std::vector<std::vector<LevelItemType>> grid, ::Level::LevelSettings settings);

    int32_t Rows() const { return static_cast<int32_t>(_grid.size()); }
    int32_t Columns() const { return static_cast<int32_t>(_grid.front().size()); }
    bool Contains(Cell cell) const;
    // The kind at a cell; None outside the grid.
    LevelItemType At(Cell cell) const;
    // Sets one cell; false (and nothing changes) outside the grid or when it already holds it.
    bool Set(Cell cell, LevelItemType kind);
    // Sets every cell of the rectangle spanned by two corners, clipped to the grid; returns
    // whether anything changed.
    bool Fill(Cell from, Cell to, LevelItemType kind);
    // Adds (count > 0) or removes (count < 0) rows or columns at an edge. The grid keeps at least
    // MIN_SIZE of each, at most MAX_ROWS rows and MAX_COLUMNS columns and no more cells than the
    // level reader takes; false when nothing changed.
    bool Resize(Edge edge, int32_t count);

    const std::vector<std::vector<LevelItemType>>& Grid() const { return _grid; }
    const ::Level::LevelSettings& Settings() const { return _settings; }

    void SetStyle(::Level::Enums::LevelStyle style);
    // The caption of Table1 (0) or Table2 (1) signs; the list grows to hold it.
    void SetCaption(size_t index, std::string text);
    const std::string& Caption(size_t index) const;
    // How many cells hold this kind (kept as the cells change, so asking costs nothing).
    int32_t CountOf(LevelItemType kind) const;
    // The goal item kinds placed in the level, in ascending order: the only ones a goal may ask.
    std::vector<LevelItemType> PlacedGoalKinds() const;
    // The count asked of a goal kind (0: no goal). SetGoal clamps the count to the items placed;
    // 0 removes the goal. A kind that is not a goal item is refused with std::invalid_argument.
    int32_t GoalCount(LevelItemType kind) const;
    void SetGoal(LevelItemType kind, int32_t count);

    bool operator==(const LevelDocument&) const;

    // Puts back settings this level had before (undo and redo): they are taken as they stand.
    void RestoreSettings(::Level::LevelSettings settings) { _settings = std::move(settings); }

    static constexpr int32_t DEFAULT_ROWS = 8;
    static constexpr int32_t DEFAULT_COLUMNS = 24;
    static constexpr int32_t MIN_SIZE = 1;
    static constexpr int32_t MAX_ROWS = 256;
    static constexpr int32_t MAX_COLUMNS = 4096;

private:
    // Goals of kinds no longer placed are dropped and counts lowered to the items left, so that
    // a saved level never asks for what it does not hold.
    void TrimGoals();
    void CountCells();
    // Keeps the count of kinds as one cell changes from one kind to another.
    void Recount(LevelItemType from, LevelItemType to);

    std::vector<std::vector<LevelItemType>> _grid;
    ::Level::LevelSettings _settings;
    // Cells per kind, for every kind the grid holds.
    std::map<LevelItemType, int32_t> _counts;
};

// Every kind a level file knows, in the palette's order: ground, pieces, the start and flag, the
// signs and the ten goal items.
const std::vector<LevelItemType>& PaletteKinds();

}  // namespace Skipmoor::Editor
