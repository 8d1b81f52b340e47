#pragma once
// A fresh level editor opened headless, for the editor's scenarios: its scene, its session, the
// level being edited, "My levels", and the pointer on the grid.
#include <gtest/gtest.h>

#include "editor/editor_session.h"
#include "editor/level_editor_scene.h"
#include "editor/level_library.h"
#include "support/editor_pointer.h"
#include "support/game_harness.h"

struct EditorSceneTest : ::testing::Test {
    EditorSceneTest() {
        Skipmoor::Editor::EditorSession::Reset();
        game.Open("LevelEditor");
    }

    Skipmoor::Editor::LevelEditorScene& Editor() {
        return *game.World().FindObjectOfType<Skipmoor::Editor::LevelEditorScene>();
    }
    Skipmoor::Editor::EditorSession& Session() {
        return Skipmoor::Editor::EditorSession::Current();
    }
    const Skipmoor::Editor::LevelDocument& Level() { return Session().Level(); }
    // "My levels" of the game's data folder.
    Skipmoor::Editor::LevelLibrary Library() {
        return Skipmoor::Editor::LevelLibrary(game.DataFolder() / "levels");
    }
    Engine::Vec2 ScreenOf(Skipmoor::Editor::Cell cell) { return CellOnScreen(game, cell); }
    void Drag(Skipmoor::Editor::Cell from, Skipmoor::Editor::Cell to) {
        DragOverCells(game, from, to);
    }

    GameHarness game;
};
