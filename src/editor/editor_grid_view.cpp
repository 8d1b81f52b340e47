/*
 * Draws the session's level with sprites and lines that are kept and reused from one drawing to
 * the next. Rebuild, the costly part, runs only when the revision, style, visible window or grid
 * switch has changed, while the marks for cursor, selection and verdict are redone on each
 * LateUpdate. All lines come from one pool by index: the grid's lines first, the marks after them,
 * and the rest hidden, so the order of the calls decides which line is which. Columns run along +x
 * and rows along -y, with cell centres on multiples of the cell size.
 */
#include "editor/editor_grid_view.h"

#include <cmath>

#include "editor/cell_pictures.h"
#include "engine/world.h"
#include "game_core/player_possibility.h"
#include "level_content/level_generate.h"
#include "level_content/level_loader.h"

namespace Skipmoor::Editor {

namespace {

constexpr float CELL = ::Level::PlayerPossibility::BlockSize;
constexpr float HALF = CELL * 0.5f;
// In front of the pieces (the camera looks towards +z).
constexpr float MARK_Z = -0.1f;
constexpr Engine::Color GRID_COLOR{1.0f, 1.0f, 1.0f, 0.25f};
constexpr Engine::Color CURSOR_COLOR{1.0f, 0.85f, 0.2f, 1.0f};
constexpr Engine::Color SELECTION_COLOR{0.35f, 0.9f, 1.0f, 1.0f};
constexpr Engine::Color HELD_COLOR{1.0f, 0.45f, 0.9f, 1.0f};
constexpr Engine::Color ROUTE_COLOR{0.2f, 1.0f, 0.4f, 1.0f};
constexpr Engine::Color STOP_COLOR{1.0f, 0.3f, 0.25f, 1.0f};
constexpr Engine::Color UNDERGROUND{0.7f, 0.7f, 0.75f, 1.0f};

// The first corner is repeated at the end to close the outline.
std::vector<Engine::Vec3> Loop(Engine::Vec2 min, Engine::Vec2 max) {
    return {{min.x, min.y, MARK_Z},
            {max.x, min.y, MARK_Z},
            {max.x, max.y, MARK_Z},
            {min.x, max.y, MARK_Z},
            {min.x, min.y, MARK_Z}};
}

std::vector<Engine::Vec3> Ring(Engine::Vec2 center, float radius) {
    constexpr int SIDES = 16;
    std::vector<Engine::Vec3> points;
    // Runs to SIDES inclusive, so the 17th point falls on the first and closes the ring.
    for (int i = 0; i <= SIDES; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / SIDES;
        points.emplace_back(center.x + radius * std::cos(angle),
                            center.y + radius * std::sin(angle), MARK_Z);
    }
    return points;
}

// The grid cell of a place the verdict names (its rows and columns count from 1).
Cell FileCell(const VerdictTarget& target) { return {target.Row - 1, target.Column - 1}; }

// The box around the cells spanned by two corners.
std::vector<Engine::Vec3> Around(Cell a, Cell b) {
    // The corners may come in any order, so each side is sorted. The centres are then widened by
    // half a cell to reach the cells' borders.
    const Engine::Vec2 p = EditorGridView::CellCenter(a);
    const Engine::Vec2 q = EditorGridView::CellCenter(b);
    return Loop({std::min(p.x, q.x) - HALF, std::min(p.y, q.y) - HALF},
                {std::max(p.x, q.x) + HALF, std::max(p.y, q.y) + HALF});
}

}  // namespace

// Cells are centred on multiples of CELL, hence the half added before rounding down: 1.4 cells
// along x gives column 1, and 1.6 gives column 2. Taking the floor sends -0.6 to -1, outside the
// level, where a cast alone would give 0. The result is not held to the level, so callers have to
// check it.
Cell EditorGridView::CellAt(Engine::Vec2 world) {
    return {static_cast<int32_t>(std::floor(-world.y / CELL + 0.5f)),
            static_cast<int32_t>(std::floor(world.x / CELL + 0.5f))};
}

Engine::Vec2 EditorGridView::CellCenter(Cell cell) {
    return {CELL * static_cast<float>(cell.Column), -CELL * static_cast<float>(cell.Row)};
}

void EditorGridView::LateUpdate() {
    EditorSession& session = EditorSession::Current();
    const Window window = InView(session.Level());
    if (session.revision != _revision || session.Level().Settings().LevelStyle != _style ||
        window != _window || session.showGrid != _gridShown) {
        Rebuild(session, window);
    }
    // The cursor and the place of the part in hand are assigned without a new revision, so the
    // marks cannot wait for a rebuild.
    Mark(session);
}

EditorGridView::Window EditorGridView::InView(const LevelDocument& level) const {
    // The window may run past the level into the underground rows: 10 rows with 2 below them would
    // make row 11 the last.
    const Cell last{
        level.Rows() + static_cast<int32_t>(::LevelLoader::LevelLoader::UNDERGROUND_ROWS) - 1,
        level.Columns() - 1};
    if (!View) return {{0, 0}, last};
    const Engine::Rect area = View->VisibleArea(0.0f);
    // The area's minimum is its lowest point and so has the larger row number, which is why the
    // bounds are sorted below. If the level lies wholly out of view, First passes Last and Rebuild
    // places no pieces.
    const Cell a = CellAt(area.Min());
    const Cell b = CellAt(area.Max());
    // One cell more all round: pieces are moved down by up to half a cell.
    return {
        {std::max(std::min(a.Row, b.Row) - 1, 0), std::max(std::min(a.Column, b.Column) - 1, 0)},
        {std::min(std::max(a.Row, b.Row) + 1, last.Row),
         std::min(std::max(a.Column, b.Column) + 1, last.Column)}};
}

void EditorGridView::Rebuild(const EditorSession& session, Window window) {
    const LevelDocument& level = session.Level();
    // LateUpdate compares these fields with the session, so whatever it tests must be stored here,
    // or it would rebuild every frame.
    _revision = session.revision;
    _window = window;
    _gridShown = session.showGrid;
    if (_style != level.Settings().LevelStyle) {
        _style = level.Settings().LevelStyle;
        // Has to come before the first CellPicture below, which looks pictures up in the style set
        // here.
        LoadCellPictures(_style);
    }
    Engine::World& world = Engine::World::Current();
    size_t index = 0;
    for (int32_t c = window.First.Column; c <= window.Last.Column; ++c) {
        // The loader's version of the column is drawn, not the document's own cells. It reaches
        // below the level, which is why r may index the underground rows.
        const std::vector<LevelItemType> column =
            ::LevelLoader::LevelLoader::ProcessColumn(level.Grid(), static_cast<size_t>(c));
        for (int32_t r = window.First.Row; r <= window.Last.Row; ++r) {
            const LevelItemType kind = column[static_cast<size_t>(r)];
            const Engine::SpritePtr picture = CellPicture(kind);
            // A skipped cell takes no sprite, so those in use stay packed at the front of the
            // pool.
            if (kind == LevelItemType::None || !picture) continue;
            if (index == _cells.size()) {
                Engine::SceneObject& piece = world.CreateObject("Cell", &Owner());
                _cells.emplace_back(piece.AddComponent<Engine::SpriteRenderer>());
            }
            // A sprite is not tied to a cell and may have shown another one before, so its place,
            // picture, colour and active state are all set again.
            Engine::SpriteRenderer& renderer = *_cells[index++];
            // Pieces stand where the builder moves them; the enemy's body is lifted back up.
            const float down =
                kind == LevelItemType::Enemy ? 0.0f : Level_generate::PieceOffset(kind);
            renderer.Owner().SetPosition(
                Engine::Vec3(CellCenter({r, c}) - Engine::Vec2(0.0f, down * CELL), 0.0f));
            renderer.SetSprite(picture);
            renderer.SetColor(r < level.Rows() ? Engine::Color{1, 1, 1, 1} : UNDERGROUND);
            renderer.Owner().SetActive(true);
        }
    }
    // Sprites left from a drawing with more pieces would otherwise stay on screen.
    for (size_t rest = index; rest < _cells.size(); ++rest) _cells[rest]->Owner().SetActive(false);
    DrawGridLines(level, window);
}

void EditorGridView::DrawGridLines(const LevelDocument& level, Window window) {
    const Cell last{level.Rows() - 1, level.Columns() - 1};
    // The lower left corner comes from the last row, because y falls as rows grow. With cells of
    // size 1, 3 rows by 4 columns span (-0.5, -2.5) to (3.5, 0.5).
    const Engine::Vec2 min = CellCenter({last.Row, 0}) - Engine::Vec2(HALF, HALF);
    const Engine::Vec2 max = CellCenter({0, last.Column}) + Engine::Vec2(HALF, HALF);
    // The lines run across the part of the level in view only.
    const float left = std::max(min.x, CellCenter(window.First).x - HALF);
    const float right = std::min(max.x, CellCenter(window.Last).x + HALF);
    const float top = std::min(max.y, CellCenter(window.First).y + HALF);
    const float bottom = std::max(min.y, CellCenter(window.Last).y - HALF);
    size_t line = 0;
    // Without the grid's lines, the level's outline alone.
    const int32_t lastRow = _gridShown ? std::min(window.Last.Row, last.Row) : 0;
    // The window's columns already end with the level, but its rows can reach the underground,
    // hence the extra limit on lastRow. A last index of 0 leaves both loops below without a pass.
    const int32_t lastColumn = _gridShown ? window.Last.Column : 0;
    // Line r is the border above row r, so counting starts at 1; the level's outer borders belong
    // to the outline.
    for (int32_t r = std::max(window.First.Row, 1); r <= lastRow; ++r) {
        const float y = max.y - CELL * static_cast<float>(r);
        Line(line++).SetPositions({{left, y, MARK_Z}, {right, y, MARK_Z}});
    }
    for (int32_t c = std::max(window.First.Column, 1); c <= lastColumn; ++c) {
        const float x = min.x + CELL * static_cast<float>(c);
        Line(line++).SetPositions({{x, bottom, MARK_Z}, {x, top, MARK_Z}});
    }
    Line(line++).SetPositions(Loop(min, max));
    for (size_t i = 0; i < line; ++i) {
        _lines[i]->SetColor(GRID_COLOR);
        _lines[i]->SetWidth(0.03f);
    }
    // The outline was taken last, so it is at line - 1. Its width is set after the loop, which
    // would make it thin again.
    _lines[line - 1]->SetWidth(0.08f);
    _gridLines = line;
}

void EditorGridView::Mark(const EditorSession& session) {
    size_t line = _gridLines;
    Engine::LineRenderer& cursor = Line(line++);
    const std::optional<Cell> anchor = session.RectangleAnchor();
    // Without an anchor both corners are the cursor, and the box surrounds a single cell.
    cursor.SetPositions(Around(anchor.value_or(session.cursor), session.cursor));
    cursor.SetColor(CURSOR_COLOR);
    cursor.SetWidth(0.08f);
    line = MarkSelection(session, line);
    const std::optional<LevelVerdict>& verdict = session.verdict;
    // Cleared on each call, so that SearchEndShown reports only a ring drawn for the present
    // verdict.
    _endRing.reset();
    // A level that could not be built has nothing to mark.
    if (verdict && verdict->Error.empty()) {
        Engine::LineRenderer& mark = Line(line++);
        mark.SetWidth(0.12f);
        if (verdict->Finishable) MarkRoute(*verdict, mark);
        else line = MarkStop(*verdict, mark, line);
    }
    // The number of marks varies from call to call, so lines used by an earlier, longer set are
    // switched off.
    HideLinesFrom(line);
}

size_t EditorGridView::MarkSelection(const EditorSession& session, size_t line) {
    // The part in hand where it would land, else the selection once it is made.
    std::optional<CellArea> area = session.selection;
    Engine::Color color = SELECTION_COLOR;
    if (const std::optional<LevelPart>& held = session.HeldPart()) {
        const Cell at = session.floatAt;
        // An area includes both its corners: a part of 2 rows by 3 columns held at {4, 5} ends at
        // {5, 7}.
        area = CellArea{at, {at.Row + held->Rows - 1, at.Column + held->Columns - 1}};
        color = HELD_COLOR;
    } else if (session.InStroke() && session.tool == Tool::Select) {
        area.reset();
    }
    // With nothing to box, the index goes back unchanged and the next mark takes that line.
    if (!area) return line;
    Engine::LineRenderer& box = Line(line++);
    box.SetPositions(Around(area->From, area->To));
    box.SetColor(color);
    box.SetWidth(0.12f);
    return line;
}

void EditorGridView::MarkRoute(const LevelVerdict& verdict, Engine::LineRenderer& mark) {
    std::vector<Engine::Vec3> route;
    // RouteX and RouteY are read in pairs, so RouteY must be at least as long.
    for (size_t i = 0; i < verdict.RouteX.size(); ++i) {
        // Drawn through the player's middle rather than its feet.
        route.emplace_back(verdict.RouteX[i], verdict.RouteY[i] + HALF, MARK_Z);
    }
    mark.SetPositions(std::move(route));
    mark.SetColor(ROUTE_COLOR);
}

// A ring round the player's middle where the search ended (when its place is known), and a box
// round every place it could not reach, from the line `line` on.
size_t EditorGridView::MarkStop(const LevelVerdict& verdict, Engine::LineRenderer& mark,
                                size_t line) {
    if (verdict.EndCellKnown) {
        const Engine::Vec2 end(verdict.EndX, verdict.EndY + HALF);
        mark.SetPositions(Ring(end, HALF));
        // Taken from the player's middle because feet on the lower border of row 0 have y = -HALF,
        // which CellAt counts as row 1; raised by HALF they give row 0.
        _endRing = CellAt(end);
    } else {
        // The pooled line may still hold an earlier route, so its points are emptied.
        mark.SetPositions({});
    }
    mark.SetColor(STOP_COLOR);
    for (const VerdictTarget& target : verdict.UnreachedTargets) {
        Engine::LineRenderer& box = Line(line++);
        const Cell cell = FileCell(target);
        box.SetPositions(Around(cell, cell));
        box.SetColor(STOP_COLOR);
        box.SetWidth(0.08f);
    }
    return line;
}

// Makes lines until the index exists and switches the line on, as HideLinesFrom may have turned it
// off. Points, colour and width remain from the last use, so the caller has to set them.
Engine::LineRenderer& EditorGridView::Line(size_t index) {
    while (_lines.size() <= index) {
        Engine::SceneObject& object = Engine::World::Current().CreateObject("GridLine", &Owner());
        Engine::LineRenderer& renderer = object.AddComponent<Engine::LineRenderer>();
        renderer.SetUseWorldSpace(true);
        renderer.SetSortingOrder(10);
        _lines.emplace_back(renderer);
    }
    _lines[index]->Owner().SetActive(true);
    return *_lines[index];
}

void EditorGridView::HideLinesFrom(size_t index) {
    for (size_t i = index; i < _lines.size(); ++i) _lines[i]->Owner().SetActive(false);
}

size_t EditorGridView::PiecesShown() const {
    size_t count = 0;
    // Counts sprites switched on, so cells out of view or without a picture are not included.
    for (const auto& cell : _cells) count += cell && cell->Owner().ActiveSelf();
    return count;
}

LevelItemType EditorGridView::ShownAt(Cell cell) const {
    const LevelDocument& level = EditorSession::Current().Level();
    const auto rows =
        static_cast<int32_t>(level.Rows() + ::LevelLoader::LevelLoader::UNDERGROUND_ROWS);
    if (cell.Row < 0 || cell.Column < 0 || cell.Row >= rows || cell.Column >= level.Columns()) {
        return LevelItemType::None;
    }
    // Worked out from the level, not from the sprites, so it also answers for cells outside the
    // window, underground rows included.
    return ::LevelLoader::LevelLoader::ProcessColumn(
        level.Grid(), static_cast<size_t>(cell.Column))[static_cast<size_t>(cell.Row)];
}

std::optional<Cell> EditorGridView::SearchEndShown() const { return _endRing; }

bool EditorGridView::RouteShown() const {
    const EditorSession& session = EditorSession::Current();
    // A single point draws no line, so a route counts from two points on.
    return session.verdict && session.verdict->Finishable && session.verdict->RouteX.size() > 1;
}

}  // namespace Skipmoor::Editor
