#pragma once
// The editor's picture of the level, in the world under the editor's camera: every cell as the
// builder will place it (grass completion and the fill below the ground drawn as they will be
// built, the five underground rows dimmed), the grid lines of the editable cells (only their
// outline while the grid is switched off), the keyboard cursor, the rectangle being drawn, and
// the bot's route or where its search ended.
//
// Only the cells in the camera's view are drawn: the pictures and grid lines are a pool that
// follows the view, so what a frame costs depends on the screen, not on the level's size.
#include <optional>
#include <vector>

#include "editor/editor_session.h"
#include "engine/component.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/handle.h"

namespace Skipmoor::Editor {

class EditorGridView : public Engine::Component {
    SKIPMOOR_COMPONENT(EditorGridView)
public:
    // The camera whose view decides which cells are drawn; without one every cell is.
    Engine::Ref<Engine::Camera> View;

    // Redraws the cells when the level or the cells in view changed, and the marks every frame.
    void LateUpdate() override;

    // The cell under a world point (it may lie outside the grid).
    static Cell CellAt(Engine::Vec2 world);
    // The world point of a cell's middle.
    static Engine::Vec2 CellCenter(Cell cell);

    // How many cell pictures are drawn now, and how many picture objects are held (for tests).
    size_t PiecesShown() const;
    size_t PiecesHeld() const { return _cells.size(); }
    // The lines drawn for the grid, its outline included.
    size_t GridLinesShown() const { return _gridLines; }
    // The kind shown at a cell of the completed grid (row may reach into the underground rows).
    LevelItemType ShownAt(Cell cell) const;
    bool RouteShown() const;
    // The cell of the ring that marks where a search without a route ended.
    std::optional<Cell> SearchEndShown() const;

private:
    // Cells of the completed grid, inclusive; empty when Last < First.
    struct Window {
        Cell First{0, 0};
        Cell Last{-1, -1};
        constexpr bool operator==(const Window&) const = default;
    };
    Window InView(const LevelDocument& level) const;
    void Rebuild(const EditorSession& session, Window window);
    void DrawGridLines(const LevelDocument& level, Window window);
    void Mark(const EditorSession& session);
    // The selection's box, or the part in hand's; returns the next free line.
    size_t MarkSelection(const EditorSession& session, size_t line);
    static void MarkRoute(const LevelVerdict& verdict, Engine::LineRenderer& mark);
    // Returns the first line not used.
    size_t MarkStop(const LevelVerdict& verdict, Engine::LineRenderer& mark, size_t line);
    Engine::LineRenderer& Line(size_t index);
    void HideLinesFrom(size_t index);

    int _revision = -1;
    ::Level::Enums::LevelStyle _style = ::Level::Enums::LevelStyle::Last;
    Window _window;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _cells;
    std::vector<Engine::Ref<Engine::LineRenderer>> _lines;
    size_t _gridLines = 0;
    bool _gridShown = true;
    std::optional<Cell> _endRing;
};

}  // namespace Skipmoor::Editor
