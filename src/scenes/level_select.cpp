// The level-select scene as a designer would lay it out:
//
//   Camera
//   LevelSelect              LevelSelectScene with its 15 slots
//   LevelSelectCanvas
//   ├── Backdrop             the town, over the whole screen
//   ├── Board                the panel that holds the page
//   │   ├── Heading          Engine::Tr("Choose a level")
//   │   └── Slots            a grid of 5 x 3 slots: picture, button, LevelSlot, number label,
//   │                        the best time and the bot's under it
//   ├── PageLabel            under the board: which levels the page holds, "Levels 16–30"
//   ├── PreviousPage, NextPage
//   ├── Corners              the safe area: Back
//   └── MyLevelsCorner       the safe area: "My levels" (the editor with its list open)
//       └── Back             to the title
#include <string>

#include "engine/graphics/camera.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_layout.h"
#include "flow/custom_level.h"
#include "flow/level_select_scene.h"
#include "game_ui/kit_widgets.h"
#include "game_ui/ui_kit.h"
#include "scenes/scenes.h"

namespace Skipmoor {

namespace {

using namespace UiKit;

constexpr int COLUMNS = 5;
constexpr Engine::Vec2 SLOT_SIZE{130, 130};
constexpr Engine::Vec2 SLOT_SPACING{24, 20};

LevelSlot& Slot(Engine::SceneObject& grid, int index) {
    Engine::World& world = Engine::World::Current();
    Engine::SceneObject& object = world.CreateObject("Slot" + std::to_string(index + 1), &grid);
    object.AddComponent<Engine::ImageWidget>();
    object.AddComponent<Engine::Button>();
    LevelSlot& slot = object.AddComponent<LevelSlot>();
    slot.OnStateSprite = Engine::Sprites::Load("Images/UI/LevelSlot");
    slot.OffStateSprite = Engine::Sprites::Load("Images/UI/LevelSlotLocked");
    Engine::Text& number =
        Label(object, "Label", "", slot.LabelFontSize, {CENTER, {0, 26}, {slot.LabelWidth, 56}});
    slot.Label = &number;
    slot.TimeLabel = &Label(object, "TimeLabel", "", 17, {CENTER, {0, -30}, {SLOT_SIZE.x - 8, 52}});
    return slot;
}

}  // namespace

void BuildLevelSelect(Engine::World& world) {
    world.CreateObject("Camera").AddComponent<Engine::Camera>().SetOrthographic(true);
    LevelSelectScene& scene = world.CreateObject("LevelSelect").AddComponent<LevelSelectScene>();

    Engine::SceneObject& canvas = Canvas(world, "LevelSelectCanvas");
    Backdrop(canvas, "Images/LevelStyle/Town/Background");

    Engine::SceneObject& board = Group(canvas, "Board", {CENTER, {0, -10}, {860, 620}});
    board.AddComponent<Engine::ImageWidget>(Engine::Sprites::Load("Images/UI/Panel"));
    Label(board, "Heading", Engine::Tr("Choose a level"), 46, {TOP, {0, -78}, {700, 60}}, INK);

    Engine::SceneObject& slots = Group(board, "Slots", {CENTER, {0, -30}, {0, 0}});
    auto& grid = slots.AddComponent<Engine::GridLayout>();
    grid.CellSize = SLOT_SIZE;
    grid.Spacing = SLOT_SPACING;
    grid.Columns = COLUMNS;
    slots.GetComponent<Engine::RectLayout>()->Size =
        grid.PreferredSize(LevelSelectScene::SLOTS_PER_PAGE);
    for (int i = 0; i < LevelSelectScene::SLOTS_PER_PAGE; ++i)
        scene.LevelSlots.emplace_back(Slot(slots, i));
    scene.PageLabel = &Label(canvas, "PageLabel", "", 32, {BOTTOM, {0, 30}, {500, 44}});

    scene.PreviousPageButton = &PictureButton(
        canvas, "PreviousPage", "Images/UI/ButtonPreviousPage", {CENTER, {-530, -10}, {120, 120}},
        Call(scene, &LevelSelectScene::Previous_Page));
    scene.NextPageButton =
        &PictureButton(canvas, "NextPage", "Images/UI/ButtonNextPage",
                       {CENTER, {530, -10}, {120, 120}}, Call(scene, &LevelSelectScene::Next_Page));
    // In the safe area, clear of a phone's notch and rounded corners.
    PictureButton(
        SafeArea(canvas, "Corners"), "Back", "Images/UI/ButtonQuit",
        {TOP_LEFT, {46, -46}, {90, 90}},
        [] { Engine::World::Current().OpenScene(BaseScene::SceneName(BaseScene::Scene::Title)); });
    // The levels the player made or received, played like any other.
    TextButton(
        SafeArea(canvas, "MyLevelsCorner"), "MyLevelsButton", Engine::Tr("My levels"),
        {TOP_RIGHT, {-110, -46}, {190, 60}}, [] {
            CustomLevel::ShowMyLevels = true;
            Engine::World::Current().OpenScene(BaseScene::SceneName(BaseScene::Scene::LevelEditor));
        });
}

}  // namespace Skipmoor
