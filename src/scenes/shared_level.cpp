// The scene of a level that came from elsewhere, as a designer would lay it out:
//
//   Camera                 clears the screen behind the interface
//   SharedLevel            SharedLevelPanel: shows the offered level, plays or saves it
//   SharedLevelCanvas
//   ├── Backdrop           the park, over the whole screen
//   └── Board              the panel
//       ├── Heading        "A shared level"
//       ├── Name, Verdict  its name and its maker's verdict (or why it cannot be opened)
//       ├── Message        how a save went
//       ├── LevelParts     only for a level that could be opened:
//       │   ├── Picture    the level as "My levels" draws it
//       │   ├── SharingLine  what anyone with the link may do with it
//       │   └── PlayButton, SaveButton ("Save to My levels")
//       └── BackButton     to the title
#include "editor/shared_level_panel.h"
#include "engine/graphics/camera.h"
#include "engine/util/settings_store.h"
#include "game_ui/kit_widgets.h"
#include "game_ui/ui_kit.h"
#include "scenes/game_services.h"
#include "scenes/infinity_level.h"
#include "scenes/scenes.h"

namespace Skipmoor {

namespace {
using namespace UiKit;
using Editor::SharedLevelPanel;
}  // namespace

void BuildSharedLevel(Engine::World& world) {
    world.CreateObject("Camera").AddComponent<Engine::Camera>().SetOrthographic(true);
    SharedLevelPanel& panel = world.CreateObject("SharedLevel").AddComponent<SharedLevelPanel>();
    panel.LibraryRoot = CustomLevelsFolder();
    if (Engine::Settings::Store().WriteAccess() == Engine::SettingsStore::Access::HeldElsewhere)
        panel.LibraryUse = Editor::LibraryUse::ReadOnly;
    panel.BotSetup = {1, INFINITY_LEVEL_SCENE, &AddSimulationServices};

    Engine::SceneObject& canvas = Canvas(world, "SharedLevelCanvas");
    Backdrop(canvas, "Images/LevelStyle/Park/Background");
    Engine::SceneObject& board = Panel(canvas, "Board", {CENTER, {0, 0}, {1000, 640}});
    Label(board, "Heading", Engine::Tr("A shared level"), 34, {TOP, {0, -66}, {900, 48}}, INK);
    panel.Name = &Label(board, "Name", "", 30, {TOP, {0, -372}, {900, 40}}, INK);
    panel.Verdict = &Label(board, "Verdict", "", 18, {TOP, {0, -414}, {900, 48}}, INK);
    panel.Message = &Label(board, "Message", "", 18, {TOP, {0, -484}, {900, 28}}, INK);

    // What only a level that could be opened shows.
    Engine::SceneObject& parts = Fill(board, "LevelParts");
    panel.LevelParts = &parts;
    panel.Picture =
        &Group(parts, "Picture", {TOP, {0, -226}, {840, 230}}).AddComponent<Engine::ImageWidget>();
    panel.Picture->PreserveAspect = true;
    Label(parts, "SharingLine", Engine::Tr(SharedLevelPanel::SHARING_LINE), 16,
          {TOP, {0, -452}, {900, 24}}, INK);
    TextButton(parts, "PlayButton", Engine::Tr("Play"), {BOTTOM, {-340, 60}, {160, 54}},
               Call(panel, &SharedLevelPanel::PlayButtonOnClick));
    TextButton(parts, "SaveButton", Engine::Tr("Save to My levels"),
               {BOTTOM, {-100, 60}, {280, 54}}, Call(panel, &SharedLevelPanel::SaveButtonOnClick));
    TextButton(board, "BackButton", Engine::Tr("Back"), {BOTTOM, {320, 60}, {160, 54}},
               Call(panel, &SharedLevelPanel::BackButtonOnClick));
}

}  // namespace Skipmoor
