/*
 * Holds the one editing session and turns gestures and commands into changes of its level. Edits
 * made in one go run through Change, which records an undo step; strokes paint straight into the
 * level from BeginStroke to EndStroke, keep a copy from before, and record one step at the end. A
 * part in hand takes precedence over the tool: the next gesture puts it down. Undo, redo, tool
 * changes, paste and move first cancel an open stroke, so none of them meets a half-drawn level.
 * Views follow the level through the revision, which rises with its changes.
 */
#include "editor/editor_session.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/lang/message.h"
#include "game_core/player_possibility.h"

namespace Skipmoor::Editor {

namespace {

constexpr float CELL = ::Level::PlayerPossibility::BlockSize;

// Cell (0, 0) has its middle at the world's origin and rows go down, hence the minus. The height
// counts the five rows drawn below the ground: 10 rows make rows 0 to 14, whose middle is row (10
// + 4) / 2 = 7.
Engine::Vec2 MiddleOf(const LevelDocument& level) {
    return {CELL * static_cast<float>(level.Columns() - 1) * 0.5f,
            -CELL * static_cast<float>(level.Rows() + 4) * 0.5f};
}

}  // namespace

const char* ToolName(Tool tool) {
    // The tool's value is the index, so the names must stay in the order of the Tool enum, and a
    // new tool needs a name at its own place.
    constexpr const char* NAMES[] = {Engine::TrLater("Pencil"), Engine::TrLater("Rectangle"),
                                     Engine::TrLater("Eraser"), Engine::TrLater("Select"),
                                     Engine::TrLater("Fill"),   Engine::TrLater("Pick")};
    return NAMES[static_cast<size_t>(tool)];
}

EditorSession& EditorSession::Current() {
    static EditorSession session = [] {
        EditorSession fresh;
        fresh.Load(StarterLevel(), "");
        return fresh;
    }();
    return session;
}

// Assigns into the same object, so references to Current() stay valid. Everything outside the
// level goes back to its default too, the copied part and the zoom included.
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

// The tool, the kind and the copied part are left alone, so a part copied in one level can be
// pasted into the next.
void EditorSession::Load(LevelDocument level, std::string levelName) {
    _level = std::move(level);
    _history = EditHistory{};
    _strokeStart.reset();
    _beforeStroke.reset();
    DropHeldPart();
    selection.reset();
    name = std::move(levelName);
    viewCenter = MiddleOf(_level);
    // The grid's area is about 0.7 of the screen's width: the first step that shows the whole
    // width of a short level, and a long one from 64 cells across.
    const float across = (static_cast<float>(_level.Columns()) + 2.0f) / 0.7f;
    // The steps rise, so the first that fits is the smallest. 30 columns need 32 / 0.7 = 45.7
    // cells and get 48; 100 columns need 145.7, find 160, and are capped at 64.
    const auto* fits = std::find_if(std::begin(ZOOM_STEPS), std::end(ZOOM_STEPS),
                                    [across](float step) { return step >= across; });
    cellsAcross = std::min(fits == std::end(ZOOM_STEPS) ? MAX_CELLS_ACROSS : *fits, 64.0f);
    cursor = {_level.Rows() - 1, 0};
    verdict.reset();
    unsaved = false;
    ++revision;
}

bool IsSingleKind(LevelItemType kind) {
    return kind == LevelItemType::Start || kind == LevelItemType::Finish;
}

// When one edit moves both, the flag's notice replaces the start's.
void EditorSession::KeepOneStartAndFlag(const LevelDocument& before) {
    if (KeepOneOf(_level, before, LevelItemType::Start)) {
        notice = Engine::Tr("A level has one start: it moved to its new place.");
    }
    if (KeepOneOf(_level, before, LevelItemType::Finish)) {
        notice = Engine::Tr("A level has one goal flag: it moved to its new place.");
    }
}

// Undo and Redo end here as well, so stepping back to the saved state still counts as unsaved.
void EditorSession::Touch() {
    verdict.reset();
    unsaved = true;
    ++revision;
}

// The stroke goes first because the history's steps belong to the level as the last finished edit
// left it.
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

// The stroke is cancelled before the tool changes, because EndStroke goes by the tool in hand and
// relies on what BeginStroke stored for it. When a kind is given, newTool is ignored: Land chosen
// with the eraser in hand brings the pencil.
void EditorSession::ChooseTool(Tool newTool, LevelItemType newKind) {
    CancelStroke();
    if (newKind == LevelItemType::None) {
        tool = newTool;
        return;
    }
    // A kind is painted with the pencil, the rectangle or the fill, whichever is in hand.
    kind = newKind;
    if (tool != Tool::Rectangle && tool != Tool::Fill) tool = Tool::Pencil;
}

bool EditorSession::Copy() {
    if (!selection) return false;
    copied = CopyPart(_level, *selection);
    return copied.has_value();
}

// Delete does not run when Copy fails, so cells are not emptied without a copy being kept.
bool EditorSession::Cut() { return Copy() && Delete(); }

bool EditorSession::Delete() {
    if (!selection) return false;
    const CellArea area = *selection;
    return Change([&](LevelDocument& level) { return ClearArea(level, area); });
}

bool EditorSession::Flip() {
    // A part in hand is not in the level yet, so turning it makes no undo step.
    if (_held) {
        _held = FlippedPart(*_held);
        return true;
    }
    if (!selection) return false;
    const CellArea area = *selection;
    return Change([&](LevelDocument& level) { return FlipArea(level, area); });
}

bool EditorSession::Paste(std::optional<LevelPart> part) {
    if (!part) part = copied;
    if (!part) return false;
    CancelStroke();
    _held = std::move(part);
    // With no lifted area, Place empties nothing: this is what tells a paste from a move.
    _liftedFrom.reset();
    floatAt = cursor;
    return true;
}

// The level stays untouched until Place, so dropping the part gives up the move with nothing to
// restore.
bool EditorSession::Move() {
    if (!selection) return false;
    std::optional<LevelPart> part = CopyPart(_level, *selection);
    if (!part) return false;
    CancelStroke();
    _held = std::move(part);
    _liftedFrom = selection;
    floatAt = selection->TopLeft();
    return true;
}

bool EditorSession::Place(Cell topLeft) {
    if (!_held) return false;
    // Both are copied out first, because DropHeldPart resets the members they come from.
    const LevelPart part = *_held;
    const std::optional<CellArea> from = _liftedFrom;
    DropHeldPart();
    // Corners are inclusive: a part of 3 rows and 2 columns put at (5, 4) ends at (7, 5). What
    // hangs over the level's edge is cut off the selection.
    selection = ClippedArea(
        _level, {topLeft, {topLeft.Row + part.Rows - 1, topLeft.Column + part.Columns - 1}});
    return Change([&](LevelDocument& level) {
        // The old place is emptied before the part arrives; the other way round, a move that
        // overlaps its old place would erase cells just put down.
        const bool lifted = from && ClearArea(level, *from);
        // PastePart stands on the left so that it runs even when cells were lifted; with the
        // operands swapped the || would skip it.
        return PastePart(level, part, topLeft) || lifted;
    });
}

void EditorSession::DropHeldPart() {
    _held.reset();
    _liftedFrom.reset();
}

// Takes kind itself and not PaintKind, so with the eraser in hand the last kind chosen is still
// what gets placed.
bool EditorSession::ReplaceAllAt(Cell cell) {
    const LevelItemType from = _level.At(cell);
    return Change([&](LevelDocument& level) { return ReplaceKind(level, from, kind); });
}

void EditorSession::ZoomBy(float factor) {
    cellsAcross = std::clamp(cellsAcross * factor, MIN_CELLS_ACROSS, MAX_CELLS_ACROSS);
}

// At 20 cells across, 16 and 24 are equally far in cells, but 24 is closer by ratio (1.2 against
// 1.25). The steps run from near to far, so zooming in subtracts: one step in from there gives 16,
// and a step past either end stays on the last one.
void EditorSession::ZoomStep(int steps) {
    // The nearest step by ratio, so that a view between two steps goes to the closer one.
    const auto distance = [this](float step) { return std::abs(std::log(step / cellsAcross)); };
    const auto* nearest =
        std::min_element(std::begin(ZOOM_STEPS), std::end(ZOOM_STEPS),
                         [&](float a, float b) { return distance(a) < distance(b); });
    const auto last = static_cast<int>(std::size(ZOOM_STEPS)) - 1;
    const int at = static_cast<int>(nearest - std::begin(ZOOM_STEPS)) - steps;
    cellsAcross = ZOOM_STEPS[std::clamp(at, 0, last)];
}

// True means the gesture is dealt with and BeginStroke must not start painting.
bool EditorSession::ActAt(Cell cell) {
    if (_held) {
        Place(cell);
        return true;
    }
    switch (tool) {
        case Tool::Fill:
            Change([&](LevelDocument& level) { return FloodFill(level, cell, kind); });
            return true;
        case Tool::Picker:
            // An empty cell picks the eraser.
            if (_level.At(cell) == LevelItemType::None) {
                tool = Tool::Eraser;
            } else {
                kind = _level.At(cell);
                tool = Tool::Pencil;
            }
            return true;
        case Tool::Select:
            selection = CellArea{cell, cell};
            // Sets the start without _beforeStroke, which marks a stroke that spans a selection
            // and leaves the level alone.
            _strokeStart = cell;
            return true;
        default: return false;
    }
}

void EditorSession::BeginStroke(Cell cell) {
    CancelStroke();
    if (ActAt(cell)) return;
    _strokeStart = cell;
    _beforeStroke = _level;
    // The rectangle waits for its second corner in EndStroke; the pencil and the eraser paint
    // their first cell at once.
    if (tool != Tool::Rectangle) PaintAt(cell);
}

void EditorSession::PaintAt(Cell cell) {
    if (!_strokeStart) return;
    // The area may reach outside the level while it is dragged; EndStroke clips it.
    if (tool == Tool::Select) selection = CellArea{*_strokeStart, cell};
    if (tool != Tool::Pencil && tool != Tool::Eraser) return;
    std::optional<LevelDocument> before;
    // Copying the whole level for every cell crossed would be costly, so it is done just for the
    // start and the flag.
    if (IsSingleKind(PaintKind())) before = _level;
    if (!_level.Set(cell, PaintKind())) return;
    // The start or the flag follows the pencil.
    if (before) KeepOneStartAndFlag(*before);
    // Not Touch: the verdict and the unsaved mark wait for EndStroke, as the stroke may still be
    // cancelled.
    ++revision;
}

void EditorSession::EndStroke(Cell cell) {
    if (!_strokeStart) return;
    if (tool == Tool::Select) {
        selection = ClippedArea(_level, {*_strokeStart, cell});
        _strokeStart.reset();
        return;
    }
    if (tool == Tool::Rectangle) _level.Fill(*_strokeStart, cell, PaintKind());
    else PaintAt(cell);
    KeepOneStartAndFlag(*_beforeStroke);
    // Compares whole levels, so a stroke that painted cells with what they already held leaves no
    // undo step.
    if (!(*_beforeStroke == _level)) {
        _history.Record(*_beforeStroke, _level);
        Touch();
    }
    _strokeStart.reset();
    _beforeStroke.reset();
}

void EditorSession::CancelStroke() {
    if (!_strokeStart) return;
    // A selection stroke changed no cells, so there is nothing to put back; the selection stays as
    // far as it was dragged.
    if (!_beforeStroke) {
        _strokeStart.reset();
        return;
    }
    if (!(*_beforeStroke == _level)) {
        _level = *_beforeStroke;
        // Views may have drawn the unfinished stroke and must redraw. The verdict can stay, since
        // the level is again the one it judged.
        ++revision;
    }
    _strokeStart.reset();
    _beforeStroke.reset();
}

std::optional<Cell> EditorSession::RectangleAnchor() const {
    if (tool != Tool::Rectangle && tool != Tool::Select) return std::nullopt;
    return _strokeStart;
}

}  // namespace Skipmoor::Editor
