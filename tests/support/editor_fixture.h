#pragma once
// A fresh level editor opened headless, for the editor's scenarios: its scene, its session and
// the level being edited.
#include <gtest/gtest.h>

#include "editor/editor_session.h"
#include "editor/level_editor_scene.h"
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

    GameHarness game;
};
