// The level editor scene as a designer would lay it out:
//
//   Camera          orthographic, over the grid; the editor moves and zooms it
//   LevelEditor     LevelEditorScene: the toolbar, palette, goals and panels in EditorCanvas,
//                   input, files and the bot's check
//   Grid            EditorGridView: the level's cells as they will be built, the marks
//   EditorCanvas    the interface (built by LevelEditorScene when it starts)
//
// The bot checks the level in the level scene "Infinity_level" with the simulation services,
// and "My levels" live in the folder "levels" beside the settings file.
#include "editor/editor_grid_view.h"
#include "editor/level_editor_scene.h"
#include "engine/graphics/camera.h"
#include "engine/util/settings_store.h"
#include "game_ui/ui_kit.h"
#include "scenes/game_services.h"
#include "scenes/infinity_level.h"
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
    editor.GridCamera = &camera;
    editor.Grid = &world.CreateObject("Grid").AddComponent<Editor::EditorGridView>();
    editor.Grid->View = &camera;
    editor.Interface = &UiKit::Canvas(world, "EditorCanvas");
    const Editor::LevelLibrary levels = CustomLevels();
    editor.LibraryRoot = levels.Root();
    editor.LibraryUse = levels.Use();
    editor.BotSetup = {1, INFINITY_LEVEL_SCENE, &AddSimulationServices};
}

}  // namespace Skipmoor
