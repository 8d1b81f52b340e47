#pragma once
// Undo and redo for the editor: the level as it was before each change. A whole level is a few
// kilobytes, so every step keeps a full copy, and a step is whatever one gesture did (a stroke
// of the pencil is one step however many cells it touched).
#include <cstddef>
#include <deque>

#include "editor/level_document.h"

namespace Skipmoor::Editor {

class EditHistory {
public:
    // Call before a change with the level as it is; a new change drops what could be redone.
    void Record(const LevelDocument& before);
    bool CanUndo() const { return !_undo.empty(); }
    bool CanRedo() const { return !_redo.empty(); }
    // Puts the level back one step; false (level untouched) when there is nothing to undo.
    bool Undo(LevelDocument& level);
    bool Redo(LevelDocument& level);
    size_t UndoSteps() const { return _undo.size(); }

    // The oldest steps go once this many are kept.
    static constexpr size_t CAPACITY = 200;

private:
    std::deque<LevelDocument> _undo;
    std::deque<LevelDocument> _redo;
};

}  // namespace Skipmoor::Editor
