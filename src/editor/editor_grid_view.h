#pragma once
// The editor's picture of the level, in the world under the editor's camera: every cell as the
// builder will place it (grass completion and the fill below the ground drawn as they will be
// built, the five underground rows dimmed), the grid lines of the editable cells, the keyboard
// cursor, the rectangle being drawn, and the bot's route or where its search ended.
#include <vector>

#include "editor/editor_session.h"
#include "platform/component.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/handle.h"

namespace Skipmoor::Editor {

class EditorGridView : public Engine::Component {
    SKIPMOOR_COMPONENT(EditorGridView)
public:
    // Redraws the cells when the level changed, and the marks every frame.
    void LateUpdate() override;

    // The cell under a world point (it may lie outside the grid).
    static Cell CellAt(Engine::Vec2 world);
    // The world point of a cell's middle.
    static Engine::Vec2 CellCenter(Cell cell);

    // How many cell pictures are drawn now (for tests).
    size_t PiecesShown() const;
    // The kind shown at a cell of the completed grid (row may reach into the underground rows).
    LevelItemType ShownAt(Cell cell) const;
    bool RouteShown() const;

private:
    void Rebuild(const EditorSession& session);
    void Mark(const EditorSession& session);
    Engine::LineRenderer& Line(size_t index);
    void HideLinesFrom(size_t index);

    int _revision = -1;
    ::Level::Enums::LevelStyle _style = ::Level::Enums::LevelStyle::Last;
    std::vector<std::vector<LevelItemType>> _shown;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _cells;
    std::vector<Engine::Ref<Engine::LineRenderer>> _lines;
    size_t _gridLines = 0;
};

}  // namespace Skipmoor::Editor
