#include "editor/edit_history.h"

#include <utility>

namespace Skipmoor::Editor {

void EditHistory::Record(const LevelDocument& before, const LevelDocument& after) {
    Step step{{}, before.Settings(), after.Settings(), std::nullopt};
    if (before.Rows() != after.Rows() || before.Columns() != after.Columns()) {
        step.Whole = before;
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
    _redo.clear();
}

void EditHistory::Apply(Step& step, LevelDocument& level, bool forward) {
    if (step.Whole) {
        std::swap(level, *step.Whole);
        return;
    }
    for (const CellChange& change : step.Cells)
        level.Set(change.At, forward ? change.After : change.Before);
    // Setting cells may have trimmed the goals on the way; the step's side has them as they were.
    level.RestoreSettings(forward ? step.After : step.Before);
}

bool EditHistory::Move(std::deque<Step>& from, std::deque<Step>& to, LevelDocument& level,
                       bool forward) {
    if (from.empty()) return false;
    Apply(from.back(), level, forward);
    to.push_back(std::move(from.back()));
    from.pop_back();
    return true;
}

bool EditHistory::Undo(LevelDocument& level) { return Move(_undo, _redo, level, false); }

bool EditHistory::Redo(LevelDocument& level) { return Move(_redo, _undo, level, true); }

}  // namespace Skipmoor::Editor
