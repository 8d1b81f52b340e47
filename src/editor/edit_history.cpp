/*
 * Turns a level's state before and after an edit into a compact step, and plays steps backwards
 * and forwards. Recording compares the two grids: equal sizes give a list of changed cells, growth
 * or shrinkage at one edge gives that edge's strip, and other size changes keep the whole earlier
 * level. Undo and redo are the same move with the two stacks exchanged. A step is applied without
 * checking the level, so it is right only for the exact state its neighbouring step left behind;
 * an unrecorded change would break that.
 */
#include "editor/edit_history.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace Skipmoor::Editor {

namespace {

// Where the smaller grid's first cell lies in the larger one when the rows or columns at an edge
// were added or removed.
Cell Offset(Edge side, int32_t count) {
    // Only a change at the top or left shifts the kept cells: with 2 rows added on top, the old
    // cell {0, 3} lies at {2, 3} in the larger grid.
    if (side == Edge::Top) return {count, 0};
    if (side == Edge::Left) return {0, count};
    return {0, 0};
}

bool Holds(const LevelDocument& large, const LevelDocument& small, Cell offset) {
    for (int32_t r = 0; r < small.Rows(); ++r) {
        for (int32_t c = 0; c < small.Columns(); ++c) {
            if (small.At({r, c}) != large.At({r + offset.Row, c + offset.Column})) return false;
        }
    }
    return true;
}

}  // namespace

std::optional<EditHistory::Resized> EditHistory::OneEdge(const LevelDocument& before,
                                                         const LevelDocument& after) {
    const int32_t rows = after.Rows() - before.Rows();
    const int32_t columns = after.Columns() - before.Columns();
    // Exactly one dimension must differ; if both do, there is no result and Record falls back to
    // the whole level.
    if ((rows != 0) == (columns != 0)) return std::nullopt;
    // One of the two is zero, so the sum is the signed change: going from 7 rows to 5 gives -2,
    // and the level before is the larger one.
    const int32_t count = rows + columns;
    const LevelDocument& large = count > 0 ? after : before;
    const LevelDocument& small = count > 0 ? before : after;
    const std::array<Edge, 2> sides =
        rows != 0 ? std::array{Edge::Top, Edge::Bottom} : std::array{Edge::Left, Edge::Right};
    for (Edge side : sides) {
        const Cell offset = Offset(side, std::abs(count));
        if (!Holds(large, small, offset)) continue;
        Resized resized{side, count, {}};
        for (int32_t r = 0; r < large.Rows(); ++r) {
            for (int32_t c = 0; c < large.Columns(); ++c) {
                // With 2 rows added on top, row 1 of the larger grid maps to row -1 and belongs to
                // the strip, while row 2 maps to row 0 and was kept.
                const bool kept = small.Contains({r - offset.Row, c - offset.Column});
                const LevelItemType kind = large.At({r, c});
                if (!kept && kind != LevelItemType::None) resized.Strip.push_back({{r, c}, kind});
            }
        }
        return resized;
    }
    return std::nullopt;
}

void EditHistory::Record(const LevelDocument& before, const LevelDocument& after) {
    Step step{{}, before.Settings(), after.Settings(), std::nullopt, std::nullopt};
    if (before.Rows() != after.Rows() || before.Columns() != after.Columns()) {
        step.Resize = OneEdge(before, after);
        if (!step.Resize) step.Whole = before;
    } else {
        for (int32_t r = 0; r < before.Rows(); ++r) {
            const auto& was = before.Grid()[static_cast<size_t>(r)];
            const auto& now = after.Grid()[static_cast<size_t>(r)];
            for (int32_t c = 0; c < before.Columns(); ++c) {
                const auto column = static_cast<size_t>(c);
                if (was[column] != now[column])
                    step.Cells.push_back({{r, c}, was[column], now[column]});
            }
        }
    }
    _undo.push_back(std::move(step));
    if (_undo.size() > CAPACITY) _undo.pop_front();
    // The undone steps start from a state this change has replaced.
    _redo.clear();
}

void EditHistory::Apply(Step& step, LevelDocument& level, bool forward) {
    if (step.Whole) {
        // The step now holds the side just left, so the same swap serves the opposite direction.
        // The settings travel with the level.
        std::swap(level, *step.Whole);
        return;
    }
    if (const std::optional<Resized>& resized = step.Resize) {
        // Removing needs no cells; adding puts back those the strip held.
        const int32_t count = forward ? resized->Count : -resized->Count;
        level.Resize(resized->Side, count);
        if (count > 0) {
            // The strip's places count in the larger grid, so they fit only after the resize
            // above.
            for (const auto& [cell, kind] : resized->Strip) level.Set(cell, kind);
        }
    }
    for (const CellChange& change : step.Cells)
        level.Set(change.At, forward ? change.After : change.Before);
    // Setting cells may have trimmed the goals on the way; the step's side has them as they were.
    level.RestoreSettings(forward ? step.After : step.Before);
}

bool EditHistory::Move(std::deque<Step>& from, std::deque<Step>& to, LevelDocument& level,
                       bool forward) {
    if (from.empty()) return false;
    // Applied before it moves, because a whole level swapped into the step must go with it to the
    // other stack.
    Apply(from.back(), level, forward);
    to.push_back(std::move(from.back()));
    from.pop_back();
    return true;
}

bool EditHistory::Undo(LevelDocument& level) { return Move(_undo, _redo, level, false); }

bool EditHistory::Redo(LevelDocument& level) { return Move(_redo, _undo, level, true); }

}  // namespace Skipmoor::Editor
