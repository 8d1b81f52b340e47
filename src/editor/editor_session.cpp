#include "editor/editor_session.h"

#include <algorithm>

#include "game_core/player_possibility.h"

namespace Skipmoor::Editor {

namespace {

constexpr float CELL = ::Level::PlayerPossibility::BlockSize;

Engine::Vec2 MiddleOf(const LevelDocument& level) {
    return {CELL * static_cast<float>(level.Columns() - 1) * 0.5f,
            -CELL * static_cast<float>(level.Rows() + 4) * 0.5f};
}

}  // namespace

EditorSession& EditorSession::Current() {
    static EditorSession session = [] {
        EditorSession fresh;
        fresh.Load(StarterLevel(), "");
        return fresh;
    }();
    return session;
}

void EditorSession::Reset() {
    EditorSession& session = Current();
    session = EditorSession{};
    session.Load(StarterLevel(), "");
}

LevelDocument StarterLevel() {
    LevelDocument level(LevelDocument::DEFAULT_ROWS, LevelDocument::DEFAULT_COLUMNS);
    const int32_t ground = level.Rows() - 1;
    level.Fill({ground, 0}, {ground, level.Columns() - 1}, LevelItemType::Land);
    level.Set({ground - 1, 1}, LevelItemType::Start);
    level.Set({ground - 1, level.Columns() - 2}, LevelItemType::Finish);
    return level;
}

void EditorSession::Load(LevelDocument level, std::string levelName) {
    _level = std::move(level);
    _history = EditHistory{};
    _strokeStart.reset();
    _beforeStroke.reset();
    name = std::move(levelName);
    viewCenter = MiddleOf(_level);
    // The grid's area is about 0.7 of the screen's width.
    cellsAcross = std::min(60.0f, (static_cast<float>(_level.Columns()) + 2.0f) / 0.7f);
    cursor = {_level.Rows() - 1, 0};
    verdict.reset();
    unsaved = false;
    ++revision;
}

void EditorSession::Touch() {
    verdict.reset();
    unsaved = true;
    ++revision;
}

bool EditorSession::Undo() {
    CancelStroke();
    if (!_history.Undo(_level)) return false;
    Touch();
    return true;
}

bool EditorSession::Redo() {
    CancelStroke();
    if (!_history.Redo(_level)) return false;
    Touch();
    return true;
}

LevelItemType EditorSession::PaintKind() const {
    return tool == Tool::Eraser ? LevelItemType::None : kind;
}

void EditorSession::ChooseTool(Tool newTool, LevelItemType newKind) {
    CancelStroke();
    if (newKind == LevelItemType::None) {
        tool = newTool;
        return;
    }
    // A kind is painted with the pencil or the rectangle, whichever is in hand.
    kind = newKind;
    if (tool == Tool::Eraser) tool = Tool::Pencil;
}

void EditorSession::ZoomBy(float factor) {
    cellsAcross = std::clamp(cellsAcross * factor, MIN_CELLS_ACROSS, MAX_CELLS_ACROSS);
}

void EditorSession::BeginStroke(Cell cell) {
    CancelStroke();
    _strokeStart = cell;
    _beforeStroke = _level;
    if (tool != Tool::Rectangle) PaintAt(cell);
}

void EditorSession::PaintAt(Cell cell) {
    if (!_strokeStart || tool == Tool::Rectangle) return;
    if (_level.Set(cell, PaintKind())) ++revision;
}

void EditorSession::EndStroke(Cell cell) {
    if (!_strokeStart) return;
    if (tool == Tool::Rectangle) _level.Fill(*_strokeStart, cell, PaintKind());
    else PaintAt(cell);
    if (!(*_beforeStroke == _level)) {
        _history.Record(*_beforeStroke, _level);
        Touch();
    }
    _strokeStart.reset();
    _beforeStroke.reset();
}

void EditorSession::CancelStroke() {
    if (!_strokeStart) return;
    if (!(*_beforeStroke == _level)) {
        _level = *_beforeStroke;
        ++revision;
    }
    _strokeStart.reset();
    _beforeStroke.reset();
}

std::optional<Cell> EditorSession::RectangleAnchor() const {
    if (tool != Tool::Rectangle) return std::nullopt;
    return _strokeStart;
}

}  // namespace Skipmoor::Editor
