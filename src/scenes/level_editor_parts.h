#pragma once
// The parts of the level editor's interface, each built by one function of the scene's builder
// (scenes/level_editor.cpp) and handed to the scene's components.
#include "editor/level_editor_scene.h"
#include "engine/scene_object.h"
#include "engine/ui/text.h"

namespace Skipmoor::EditorParts {

// level_editor_bars.cpp. The toolbar returns the style button's caption, which the palette
// keeps up to date.
Engine::Text& BuildToolbar(Engine::SceneObject& canvas, Editor::LevelEditorScene& editor);
// The selection's commands over the top of the grid.
void BuildEditBar(Engine::SceneObject& canvas, Editor::LevelEditorScene& editor);
// The small map and the view's buttons (zoom and grid) over the foot of the grid.
void BuildViewBar(Engine::SceneObject& canvas, Editor::LevelEditorScene& editor);
void BuildBottomBar(Engine::SceneObject& canvas, Editor::LevelEditorScene& editor);
// level_editor_sides.cpp
void BuildPalette(Engine::SceneObject& canvas, Editor::LevelEditorScene& editor,
                  Engine::Text& styleCaption);
void BuildGoals(Engine::SceneObject& canvas, Editor::LevelEditorScene& editor);
// level_editor_panels.cpp: "My levels", the text field, the question and the list of keys.
void BuildPanels(Engine::SceneObject& canvas, Editor::LevelEditorScene& editor);

}  // namespace Skipmoor::EditorParts
