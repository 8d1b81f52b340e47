#include "editor/editor_grid_view.h"

#include <cmath>

#include "editor/cell_pictures.h"
#include "game_core/player_possibility.h"
#include "level_content/level_generate.h"
#include "level_content/level_loader.h"
#include "platform/world.h"

namespace Skipmoor::Editor {

namespace {

constexpr float CELL = ::Level::PlayerPossibility::BlockSize;
constexpr float HALF = CELL * 0.5f;
// In front of the pieces (the camera looks towards +z).
constexpr float MARK_Z = -0.1f;
constexpr Engine::Color GRID_COLOR{1.0f, 1.0f, 1.0f, 0.25f};
constexpr Engine::Color CURSOR_COLOR{1.0f, 0.85f, 0.2f, 1.0f};
constexpr Engine::Color ROUTE_COLOR{0.2f, 1.0f, 0.4f, 1.0f};
constexpr Engine::Color STOP_COLOR{1.0f, 0.3f, 0.25f, 1.0f};
constexpr Engine::Color UNDERGROUND{0.7f, 0.7f, 0.75f, 1.0f};

std::vector<Engine::Vec3> Loop(Engine::Vec2 min, Engine::Vec2 max) {
    return {{min.x, min.y, MARK_Z},
            {max.x, min.y, MARK_Z},
            {max.x, max.y, MARK_Z},
            {min.x, max.y, MARK_Z},
            {min.x, min.y, MARK_Z}};
}

// The box around the cells spanned by two corners.
std::vector<Engine::Vec3> Around(Cell a, Cell b) {
    const Engine::Vec2 p = EditorGridView::CellCenter(a);
    const Engine::Vec2 q = EditorGridView::CellCenter(b);
    return Loop({std::min(p.x, q.x) - HALF, std::min(p.y, q.y) - HALF},
                {std::max(p.x, q.x) + HALF, std::max(p.y, q.y) + HALF});
}

}  // namespace

Cell EditorGridView::CellAt(Engine::Vec2 world) {
    return {static_cast<int32_t>(std::floor(-world.y / CELL + 0.5f)),
            static_cast<int32_t>(std::floor(world.x / CELL + 0.5f))};
}

Engine::Vec2 EditorGridView::CellCenter(Cell cell) {
    return {CELL * static_cast<float>(cell.Column), -CELL * static_cast<float>(cell.Row)};
}

void EditorGridView::LateUpdate() {
    EditorSession& session = EditorSession::Current();
    if (session.revision != _revision || session.Level().Settings().LevelStyle != _style) {
        Rebuild(session);
    }
    Mark(session);
}

void EditorGridView::Rebuild(const EditorSession& session) {
    const LevelDocument& level = session.Level();
    _revision = session.revision;
    if (_style != level.Settings().LevelStyle) {
        _style = level.Settings().LevelStyle;
        LoadCellPictures(_style);
    }
    _shown = ::LevelLoader::LevelLoader::ProcessContent(level.Grid());
    Engine::World& world = Engine::World::Current();
    size_t index = 0;
    for (size_t r = 0; r < _shown.size(); ++r) {
        for (size_t c = 0; c < _shown[r].size(); ++c, ++index) {
            if (index == _cells.size()) {
                Engine::SceneObject& piece = world.CreateObject("Cell", &Owner());
                _cells.emplace_back(piece.AddComponent<Engine::SpriteRenderer>());
            }
            Engine::SpriteRenderer& renderer = *_cells[index];
            const LevelItemType kind = _shown[r][c];
            const Cell cell{static_cast<int32_t>(r), static_cast<int32_t>(c)};
            // Pieces stand where the builder moves them; the enemy's body is lifted back up.
            const float down =
                kind == LevelItemType::Enemy ? 0.0f : Level_generate::PieceOffset(kind);
            renderer.Owner().SetPosition(
                Engine::Vec3(CellCenter(cell) - Engine::Vec2(0.0f, down * CELL), 0.0f));
            renderer.SetSprite(CellPicture(kind));
            renderer.SetColor(r < static_cast<size_t>(level.Rows()) ? Engine::Color{1, 1, 1, 1}
                                                                    : UNDERGROUND);
            renderer.Owner().SetActive(kind != LevelItemType::None && renderer.GetSprite());
        }
    }
    for (size_t rest = index; rest < _cells.size(); ++rest) _cells[rest]->Owner().SetActive(false);

    const Cell last{level.Rows() - 1, level.Columns() - 1};
    const Engine::Vec2 min = CellCenter({last.Row, 0}) - Engine::Vec2(HALF, HALF);
    const Engine::Vec2 max = CellCenter({0, last.Column}) + Engine::Vec2(HALF, HALF);
    size_t line = 0;
    for (int32_t r = 1; r < level.Rows(); ++r) {
        const float y = max.y - CELL * static_cast<float>(r);
        Line(line++).SetPositions({{min.x, y, MARK_Z}, {max.x, y, MARK_Z}});
    }
    for (int32_t c = 1; c < level.Columns(); ++c) {
        const float x = min.x + CELL * static_cast<float>(c);
        Line(line++).SetPositions({{x, min.y, MARK_Z}, {x, max.y, MARK_Z}});
    }
    Line(line++).SetPositions(Loop(min, max));
    for (size_t i = 0; i < line; ++i) {
        _lines[i]->SetColor(GRID_COLOR);
        _lines[i]->SetWidth(0.03f);
    }
    _lines[line - 1]->SetWidth(0.08f);
    _gridLines = line;
}

void EditorGridView::Mark(const EditorSession& session) {
    size_t line = _gridLines;
    Engine::LineRenderer& cursor = Line(line++);
    const std::optional<Cell> anchor = session.RectangleAnchor();
    cursor.SetPositions(Around(anchor.value_or(session.cursor), session.cursor));
    cursor.SetColor(CURSOR_COLOR);
    cursor.SetWidth(0.08f);
    if (const std::optional<LevelVerdict>& verdict = session.verdict) {
        Engine::LineRenderer& mark = Line(line++);
        mark.SetWidth(0.12f);
        if (verdict->Finishable) {
            std::vector<Engine::Vec3> route;
            for (size_t i = 0; i < verdict->RouteX.size(); ++i) {
                // Drawn through the player's middle rather than its feet.
                route.emplace_back(verdict->RouteX[i], verdict->RouteY[i] + HALF, MARK_Z);
            }
            mark.SetPositions(std::move(route));
            mark.SetColor(ROUTE_COLOR);
        } else {
            const float x = verdict->EndX;
            const float top = CELL * 1.5f;
            const float bottom = -CELL * static_cast<float>(session.Level().Rows());
            mark.SetPositions({{x, top, MARK_Z}, {x, bottom, MARK_Z}});
            mark.SetColor(STOP_COLOR);
        }
    }
    HideLinesFrom(line);
}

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
    for (const auto& cell : _cells) count += cell && cell->Owner().ActiveSelf();
    return count;
}

LevelItemType EditorGridView::ShownAt(Cell cell) const {
    if (cell.Row < 0 || cell.Column < 0 || static_cast<size_t>(cell.Row) >= _shown.size() ||
        static_cast<size_t>(cell.Column) >= _shown[cell.Row].size()) {
        return LevelItemType::None;
    }
    return _shown[cell.Row][cell.Column];
}

bool EditorGridView::RouteShown() const {
    const EditorSession& session = EditorSession::Current();
    return session.verdict && session.verdict->Finishable && session.verdict->RouteX.size() > 1;
}

}  // namespace Skipmoor::Editor
