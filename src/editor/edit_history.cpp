#include "editor/edit_history.h"

#include <utility>

namespace Skipmoor::Editor {

void EditHistory::Record(const LevelDocument& before) {
    _undo.push_back(before);
    if (_undo.size() > CAPACITY) _undo.pop_front();
    _redo.clear();
}

bool EditHistory::Undo(LevelDocument& level) {
    if (_undo.empty()) return false;
    _redo.push_back(std::exchange(level, std::move(_undo.back())));
    _undo.pop_back();
    return true;
}

bool EditHistory::Redo(LevelDocument& level) {
    if (_redo.empty()) return false;
    _undo.push_back(std::exchange(level, std::move(_redo.back())));
    _redo.pop_back();
    return true;
}

}  // namespace Skipmoor::Editor
