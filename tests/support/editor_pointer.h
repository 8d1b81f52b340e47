#pragma once
// The level editor's grid under a test's pointer, as a designer's mouse works it: where a cell
// is on the screen, and a press on one cell dragged to another.
#include "editor/editor_grid_view.h"
#include "editor/level_editor_scene.h"
#include "engine/graphics/camera.h"
#include "engine/input.h"
#include "support/game_harness.h"

inline Engine::Vec2 CellOnScreen(GameHarness& game, Skipmoor::Editor::Cell cell) {
    using Skipmoor::Editor::EditorGridView;
    const auto* editor = game.World().FindObjectOfType<Skipmoor::Editor::LevelEditorScene>();
    return editor->Grid->View->WorldToScreen(Engine::Vec3(EditorGridView::CellCenter(cell), 0.0f))
        .XY();
}

// Presses the mouse on one cell, drags over the cells between and lets go on the last.
inline void DragOverCells(GameHarness& game, Skipmoor::Editor::Cell from,
                          Skipmoor::Editor::Cell to) {
    Engine::InputState& input = Engine::Input::State();
    input.PressMouse(Engine::MouseButton::Left, CellOnScreen(game, from));
    game.Frames(1);
    input.Pointer = CellOnScreen(game, to);
    game.Frames(1);
    input.ReleaseMouse(Engine::MouseButton::Left, CellOnScreen(game, to));
    game.Frames(1);
}
