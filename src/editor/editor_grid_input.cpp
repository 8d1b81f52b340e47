/*
 * Turns mouse, touches and action keys into calls on the current EditorSession, and places the
 * camera from the session's view. Pointers and keys share the session's cursor and its one stroke,
 * which is begun on a cell, carried on cell by cell, then ended or cancelled. Screen points become
 * cells through the camera, so View must be set before pointers or keys are handled, and the
 * camera must match the session's view for a click to hit the cell seen. Zooming moves the camera
 * at once to measure the shift; panning only changes viewCenter, which shows at the next
 * ApplyCamera.
 */
#include "editor/editor_grid_input.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "editor/editor_grid_view.h"
#include "editor/editor_small_map.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"
#include "game_core/game_actions.h"
#include "game_core/player_possibility.h"

namespace Skipmoor::Editor {

namespace {

constexpr float CELL = ::Level::PlayerPossibility::BlockSize;
// The part of the logical screen that the panels leave to the grid: the palette on the left, the
// goals on the right, the toolbar and the edit bar above, the bottom bar and the small map's bar
// below.
constexpr float AREA_LEFT = 176.0f;
constexpr float RIGHT_PANEL = 200.0f;
constexpr float AREA_BOTTOM = 68.0f + EditorSmallMap::VIEW_BAR_HEIGHT;
constexpr float TOOLBAR = 108.0f;
// The cursor is kept this far inside the area, so that the cells around it show too.
constexpr float CURSOR_MARGIN = 60.0f;
constexpr float CAMERA_Z = -10.0f;

using Controls::Down;
using Engine::Input;

}  // namespace

bool CommandHeld() { return Controls::Held(Action::EditCommand) || Down(Action::EditCommand); }

// Screen y grows upwards, so the toolbar is taken off the height and the bottom bars are counted
// from zero. On a screen 1000 wide the area spans x from 176 to 800, or from 236 to 740 with a
// margin of 60.
bool EditorGridInput::InEditingArea(Engine::Vec2 screen, float margin) const {
    const Engine::Vec2 size = Engine::Canvas::AreaRect().Size;
    return screen.x >= AREA_LEFT + margin && screen.x <= size.x - RIGHT_PANEL - margin &&
           screen.y >= AREA_BOTTOM + margin && screen.y <= size.y - TOOLBAR - margin;
}

Cell EditorGridInput::CellUnder(Engine::Vec2 screen) const {
    return EditorGridView::CellAt(View->ScreenToWorld(screen, 0.0f).XY());
}

void EditorGridInput::ApplyCamera() {
    if (!View) return;
    const EditorSession& session = EditorSession::Current();
    const float aspect = static_cast<float>(Engine::Screen::HEIGHT) / Engine::Screen::WIDTH;
    // The orthographic size is half the visible height. On a 16:9 screen, 32 cells across make 18
    // cells of height, so the size is 9 cells.
    View->SetOrthographicSize(session.cellsAcross * CELL * aspect * 0.5f);
    View->Owner().SetPosition(Engine::Vec3(session.viewCenter, CAMERA_Z));
}

void EditorGridInput::HandlePointers() {
    // An open touch stroke or pinch keeps the touch path going after the last finger has gone,
    // because only HandleTouches closes them.
    if (!Input::Touches().empty() || _touchStroke || _pinch) {
        HandleTouches();
    } else {
        HandleMouse();
    }
}

void EditorGridInput::StrokeTo(Cell cell) {
    EditorSession& session = EditorSession::Current();
    // Every cell on the way from the last one, so a quick stroke leaves no gaps.
    const Cell from = _lastStrokeCell.value_or(cell);
    // The longer distance sets the number of steps, so each step moves at most one cell either
    // way. From {0, 0} to {2, 5} it paints {0, 1}, {1, 2}, {1, 3}, {2, 4} and {2, 5}. The starting
    // cell is left out, and a pointer resting on the same cell gives no steps at all.
    const int steps = std::max(std::abs(cell.Row - from.Row), std::abs(cell.Column - from.Column));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        session.PaintAt(
            {static_cast<int32_t>(std::lround(from.Row + (cell.Row - from.Row) * t)),
             static_cast<int32_t>(std::lround(from.Column + (cell.Column - from.Column) * t))});
    }
    _lastStrokeCell = cell;
    session.cursor = cell;
}

void EditorGridInput::HandleMouse() {
    EditorSession& session = EditorSession::Current();
    const Engine::Vec2 pointer = Input::PointerPosition();
    const Cell cell = CellUnder(pointer);
    // Only the press has to lie in the area; once begun, the stroke goes on and ends wherever the
    // pointer is.
    if (Input::GetMouseButtonDown(Engine::MouseButton::Left) && InEditingArea(pointer)) {
        session.BeginStroke(cell);
        _lastStrokeCell = cell;
        session.cursor = cell;
    } else if (session.InStroke() && Input::GetMouseButtonUp(Engine::MouseButton::Left)) {
        // The pointer may have moved since the last frame, so the remaining stretch is painted
        // before the stroke ends.
        StrokeTo(cell);
        session.EndStroke(cell);
        _lastStrokeCell.reset();
    } else if (session.InStroke() && Input::GetMouseButton(Engine::MouseButton::Left)) {
        StrokeTo(cell);
        if (session.tool == Tool::Rectangle || session.tool == Tool::Select) session.cursor = cell;
    }
    // The cursor, and a part in hand, follow the pointer while it moves over the grid, and the
    // cursor's keys otherwise.
    if (pointer != _lastPointer && InEditingArea(pointer) && session.Level().Contains(cell)) {
        session.cursor = cell;
        if (session.HeldPart()) session.floatAt = cell;
    }
    _lastPointer = pointer;
    if (const float wheel = Input::State().Wheel; wheel != 0.0f && InEditingArea(pointer)) {
        // Both points are the pointer, so the place under it stays put while the scale changes.
        ZoomKeeping(pointer, pointer,
                    [wheel](EditorSession& s) { s.ZoomStep(wheel > 0 ? 1 : -1); });
    }
    const bool panning = Input::GetMouseButton(Engine::MouseButton::Right) ||
                         Input::GetMouseButton(Engine::MouseButton::Middle);
    const bool panStarts = Input::GetMouseButtonDown(Engine::MouseButton::Right) ||
                           Input::GetMouseButtonDown(Engine::MouseButton::Middle);
    // The world point grabbed here stays fixed for the whole drag, which may then leave the area.
    if (panStarts && InEditingArea(pointer)) _panFrom = View->ScreenToWorld(pointer, 0.0f).XY();
    if (!panning) _panFrom.reset();
    if (_panFrom) {
        const Engine::Vec2 now = View->ScreenToWorld(pointer, 0.0f).XY();
        // If x 5 was grabbed and the pointer is now over x 3, the centre moves by +2, which brings
        // 5 back under the pointer once the camera is placed.
        session.viewCenter = session.viewCenter + (*_panFrom - now);
    }
}

void EditorGridInput::HandleTouches() {
    const auto& touches = Input::Touches();
    std::vector<const Engine::Touch*> held;
    for (const Engine::Touch& touch : touches) {
        // Touches that ended this frame are still listed. They no longer count as held, but the
        // place of one is needed below to finish its stroke.
        if (!touch.Ended) held.push_back(&touch);
    }
    if (held.size() >= 2) {
        Pinch(held[0]->Position, held[1]->Position);
        return;
    }
    if (_pinch) {
        // The fingers lifted: the view settles on a zoom step about their middle.
        ZoomKeeping(_pinch->second, _pinch->second, [](EditorSession& s) { s.SnapZoom(); });
        _pinch.reset();
    }
    EditorSession& session = EditorSession::Current();
    if (held.empty()) {
        // The finger lifted: its last place ends the stroke.
        if (_touchStroke && !touches.empty()) {
            const Cell cell = CellUnder(touches.front().Position);
            StrokeTo(cell);
            session.EndStroke(cell);
        }
        _touchStroke = false;
        _lastStrokeCell.reset();
        return;
    }
    const Engine::Touch& finger = *held.front();
    const Cell cell = CellUnder(finger.Position);
    // A finger left over from a pinch did not begin in this frame, so it paints nothing until it
    // is set down again. A stroke already open, such as a rectangle started with the keys, is not
    // replaced either.
    if (finger.Began && InEditingArea(finger.Position) && !session.InStroke()) {
        session.BeginStroke(cell);
        _touchStroke = true;
        _lastStrokeCell = cell;
        session.cursor = cell;
    } else if (_touchStroke) {
        StrokeTo(cell);
    }
}

void EditorGridInput::Pinch(Engine::Vec2 a, Engine::Vec2 b) {
    EditorSession& session = EditorSession::Current();
    // A second finger turns a stroke into a pan: the stroke is taken back.
    session.CancelStroke();
    _touchStroke = false;
    _lastStrokeCell.reset();
    // Kept at 1 or more because the ratio below divides by it, and two fingers can report the same
    // point.
    const float distance = std::max(1.0f, Engine::Vec2::Distance(a, b));
    const Engine::Vec2 middle = (a + b) * 0.5f;
    // The first frame of a pinch only stores its distance and middle. After that the factor is the
    // previous distance over the present one: fingers spreading from 100 to 200 give 0.5.
    if (_pinch) {
        const float factor = _pinch->first / distance;
        ZoomKeeping(_pinch->second, middle, [factor](EditorSession& s) { s.ZoomBy(factor); });
    }
    _pinch = {distance, middle};
}

void EditorGridInput::ZoomKeeping(Engine::Vec2 from, Engine::Vec2 to,
                                  const std::function<void(EditorSession&)>& zoom) {
    EditorSession& session = EditorSession::Current();
    const Engine::Vec2 before = View->ScreenToWorld(from, 0.0f).XY();
    zoom(session);
    // The second measurement has to be read through the new scale, so the camera is placed between
    // the two. If the point was x 10 before and x 8 is measured after, the centre moves by +2.
    ApplyCamera();
    const Engine::Vec2 after = View->ScreenToWorld(to, 0.0f).XY();
    session.viewCenter = session.viewCenter + (before - after);
}

void EditorGridInput::HandleKeys() {
    EditorSession& session = EditorSession::Current();
    Cell& cursor = session.cursor;
    const Cell before = cursor;
    if (Down(Action::MenuLeft)) --cursor.Column;
    if (Down(Action::MenuRight)) ++cursor.Column;
    if (Down(Action::MenuUp)) --cursor.Row;
    if (Down(Action::MenuDown)) ++cursor.Row;
    const LevelDocument& level = session.Level();
    // This also runs when no key is down: a cursor left outside the level by a stroke or a resize
    // is brought back and then counts as moved. The level needs at least one row and one column,
    // since std::clamp requires a lower bound no greater than the upper.
    cursor.Row = std::clamp(cursor.Row, 0, level.Rows() - 1);
    cursor.Column = std::clamp(cursor.Column, 0, level.Columns() - 1);
    if (!(cursor == before)) {
        KeepCursorInView();
        session.floatAt = cursor;
        session.PaintAt(cursor);
    }

    // These tools take two presses, one for each corner, and the stroke stays open in between; the
    // others begin and end theirs on one press.
    const bool spans = session.tool == Tool::Rectangle || session.tool == Tool::Select;
    if (Down(Action::EditApply)) {
        if (spans && session.InStroke()) {
            session.EndStroke(cursor);
        } else {
            session.BeginStroke(cursor);
            if (!spans) session.EndStroke(cursor);
        }
    }
    HandleToolKeys();
}

void EditorGridInput::HandleToolKeys() {
    EditorSession& session = EditorSession::Current();
    // The letters are the tools' only without Ctrl, which makes them commands.
    if (CommandHeld()) return;
    const std::pair<Action, Tool> letters[] = {
        {Action::EditPencil, Tool::Pencil}, {Action::EditRectangle, Tool::Rectangle},
        {Action::EditSelect, Tool::Select}, {Action::EditFill, Tool::Fill},
        {Action::EditPicker, Tool::Picker},
    };
    for (const auto& [action, tool] : letters) {
        if (Down(action)) session.ChooseTool(tool, LevelItemType::None);
    }
    if (Down(Action::EditZoomIn) || Down(Action::EditZoomOut)) {
        session.ZoomStep(Down(Action::EditZoomIn) ? 1 : -1);
        // KeepCursorInView measures through the camera, so the new zoom must reach it first.
        ApplyCamera();
        KeepCursorInView();
    }
    if (Down(Action::EditGrid)) session.showGrid = !session.showGrid;
    if (Down(Action::EditDelete)) session.Delete();
    if (Down(Action::EditFlip)) session.Flip();
    if (Down(Action::EditMove)) session.Move();
    if (Down(Action::EditNextKind)) {
        const auto& kinds = PaletteKinds();
        auto at = std::find(kinds.begin(), kinds.end(), session.kind);
        // The last kind leads back to the first: with 12 kinds, index 11 gives (11 + 1) % 12 = 0.
        // A current kind the palette lacks also leads to the first, so the palette must not be
        // empty.
        const size_t next =
            at == kinds.end() ? 0 : (static_cast<size_t>(at - kinds.begin()) + 1) % kinds.size();
        session.ChooseTool(Tool::Pencil, kinds[next]);
    }
    if (Down(Action::EditEraser)) session.ChooseTool(Tool::Eraser, LevelItemType::None);
}

void EditorGridInput::KeepCursorInView() {
    EditorSession& session = EditorSession::Current();
    const Engine::Vec2 at = EditorGridView::CellCenter(session.cursor);
    const Engine::Vec3 screen = View->WorldToScreen(Engine::Vec3(at, 0.0f));
    // A cursor too near the edge gets the view centred on it instead of being followed cell by
    // cell, so the next few steps leave the view still.
    if (!InEditingArea(screen.XY(), CURSOR_MARGIN)) {
        session.viewCenter = at;
    }
}

}  // namespace Skipmoor::Editor
