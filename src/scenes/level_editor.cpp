// clang-format off
// The level editor scene as a designer would lay it out:
//
//   Camera          orthographic, over the grid; the grid input moves and zooms it
//   LevelEditor     LevelEditorScene (the toolbar's actions, the status line, files, the
//                   bot's check) and EditorGridInput (pointer, touch and cursor on the grid)
//   Grid            EditorGridView: the level's cells as they will be built, the marks
//   EditorCanvas    the interface, laid out on the logical screen of 1280 x 720
//   ├── Toolbar     Back New Levels Save Play "Play here" Check Share Undo Redo Style Sign1 Sign2
//   ├── Palette     EditorPalette: Pencil, Rectangle, Eraser, Select, Fill, Pick, then a button
//   │               per cell kind; PaletteNames: the name of the kind pointed at, and of the
//   │               kind in hand beside the cursor (the labels PaletteEntryName, CursorKindName)
//   ├── Goals       EditorGoals: a row per goal kind placed, its count with - and +
//   ├── EditBar     Copy Cut Paste Move Flip Delete, "Replace all" and "Keys ?"
//   ├── ViewBar     EditorSmallMap: the whole level, the view framed; Zoom+ Zoom- Grid
//   ├── BottomBar   the status line, and + / - rows or columns at each edge
//   ├── MyLevels    ListPanel and MyLevels: the saved levels, five a page: picture, name,
//   │               verdict, Play Open Share Copy Rename Delete; "Paste a code or link"
//   ├── Share       SharePanel: the link as a QR code, Copy, Export, Close
//   ├── TextEntry   TextEntryPanel: a title, the text typed, OK and Cancel
//   ├── Confirm     ConfirmPanel: a question, Yes and No
//   └── Choice      ChoicePanel: a question, Save, Discard and Cancel
// clang-format on
//
// The grid is drawn in the world between the palette, the toolbar, the goals and the view bar.
// The bot checks the level in the level scene "Infinity_level" with the simulation services,
// and "My levels" live in the folder "levels" beside the settings file.
#include "editor/cell_pictures.h"
#include "editor/editor_grid_view.h"
#include "editor/level_editor_scene.h"
#include "engine/graphics/camera.h"
#include "engine/util/settings_store.h"
#include "game_ui/ui_kit.h"
#include "scenes/game_services.h"
#include "scenes/infinity_level.h"
#include "scenes/level_editor_parts.h"
#include "scenes/scenes.h"

namespace Skipmoor {

std::filesystem::path CustomLevelsFolder() {
    return Engine::Settings::Store().Path().parent_path() / "levels";
}

Editor::LevelLibrary CustomLevels() {
    // The data folder has one writer, the game holding the settings store.
    const bool heldElsewhere =
        Engine::Settings::Store().WriteAccess() == Engine::SettingsStore::Access::HeldElsewhere;
    return Editor::LevelLibrary(CustomLevelsFolder(), heldElsewhere ? Editor::LibraryUse::ReadOnly
                                                                    : Editor::LibraryUse::Write);
}

void BuildLevelEditor(Engine::World& world) {
    Engine::Camera& camera = world.CreateObject("Camera").AddComponent<Engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetBackgroundColor({0.19f, 0.3f, 0.47f, 1.0f});

    Engine::SceneObject& host = world.CreateObject("LevelEditor");
    Editor::LevelEditorScene& editor = host.AddComponent<Editor::LevelEditorScene>();
    editor.GridInput = &host.AddComponent<Editor::EditorGridInput>();
    editor.GridInput->View = &camera;
    editor.Grid = &world.CreateObject("Grid").AddComponent<Editor::EditorGridView>();
    editor.Grid->View = &camera;
    const Editor::LevelLibrary levels = CustomLevels();
    editor.LibraryRoot = levels.Root();
    editor.LibraryUse = levels.Use();
    editor.BotSetup = {1, INFINITY_LEVEL_SCENE, &AddSimulationServices};

    // The palette shows the pictures of the level's style.
    Editor::LoadCellPictures(Editor::EditorSession::Current().Level().Settings().LevelStyle);
    Engine::SceneObject& canvas = UiKit::Canvas(world, "EditorCanvas");
    editor.Interface = &canvas;
    Engine::Text& styleCaption = EditorParts::BuildToolbar(canvas, editor);
    EditorParts::BuildPalette(canvas, editor, styleCaption);
    EditorParts::BuildGoals(canvas, editor);
    EditorParts::BuildEditBar(canvas, editor);
    EditorParts::BuildViewBar(canvas, editor);
    EditorParts::BuildBottomBar(canvas, editor);
    EditorParts::BuildPanels(canvas, editor);
}

}  // namespace Skipmoor
