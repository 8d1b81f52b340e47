#pragma once
// Undo and redo for the editor. A step is whatever one gesture did (a stroke of the pencil is
// one step however many cells it touched); it keeps the cells the gesture changed and the
// settings on either side, so that a step on the largest level costs what the gesture touched.
// A step that added or removed rows or columns at an edge keeps that edge, the count and the
// cells of the strip that are not empty; any other change of size keeps the whole level.
#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "editor/level_document.h"

namespace Skipmoor::Editor {

class EditHistory {
public:
    // Call after a change with the level as it was and as it is; a new change drops what could
    // be redone.
    void Record(const LevelDocument& before, const LevelDocument& after);
    bool CanUndo() const { return !_undo.empty(); }
    bool CanRedo() const { return !_redo.empty(); }
    // Puts the level back one step; false (level untouched) when there is nothing to undo.
    bool Undo(LevelDocument& level);
    bool Redo(LevelDocument& level);
    size_t UndoSteps() const { return _undo.size(); }

    // The oldest steps go once this many are kept.
    static constexpr size_t CAPACITY = 200;

private:
    struct CellChange {
        Cell At;
        LevelItemType Before;
        LevelItemType After;
    };
    // Rows or columns added (Count > 0) or removed at an edge; Strip holds the kinds of the cells
    // that are not empty in the added or removed part, in the larger grid's places.
    struct Resized {
        Edge Side;
        int32_t Count;
        std::vector<std::pair<Cell, LevelItemType>> Strip;
    };
    struct Step {
        std::vector<CellChange> Cells;
        ::Level::LevelSettings Before;
        ::Level::LevelSettings After;
        std::optional<Resized> Resize;
        // The level on the other side of a step that changed the grid's size otherwise.
        std::optional<LevelDocument> Whole;
    };
    static std::optional<Resized> OneEdge(const LevelDocument& before, const LevelDocument& after);
    // Turns the level from one side of the step to the other; the step is then the way back.
    static void Apply(Step& step, LevelDocument& level, bool forward);
    static bool Move(std::deque<Step>& from, std::deque<Step>& to, LevelDocument& level,
                     bool forward);

    std::deque<Step> _undo;
    std::deque<Step> _redo;
};

}  // namespace Skipmoor::Editor
