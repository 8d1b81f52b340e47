// The level-select scene as a designer would lay it out:
//
//   Camera
//   LevelSelect              LevelSelectScene with its 15 slots
//   LevelSelectCanvas
//   ├── Backdrop             the town, over the whole screen
//   ├── Board                the panel that holds the page
//   │   ├── Heading          Engine::Tr("Choose a level")
//   │   └── Slots            a grid of 5 x 3 slots: button and LevelSlot, each with
//   │       └── Face         the picture that shakes when locked: number, the best time and
//   │                        the bot's under it, finished mark
//   ├── PageLabel            under the board: which levels the page holds, "Levels 16–30"
//   ├── PreviousPage, NextPage
//   ├── Corners              the safe area: Back, to the title
//   ├── MyLevelsCorner       the safe area: "My levels" (the editor with its list open),
//   │                        "Go to level…" and "Community" (the catalogue's levels)
//   └── LevelEntry           TextEntryPanel: the number "Go to level…" takes
#include <string>

#include "community/community_scene.h"
#include "engine/audio/audio_clip.h"
#include "engine/graphics/camera.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_layout.h"
#include "flow/custom_level.h"
#include "flow/level_select_scene.h"
#include "game_ui/kit_widgets.h"
#include "game_ui/text_entry_panel.h"
#include "game_ui/ui_kit.h"
#include "scenes/scenes.h"

namespace Skipmoor {

namespace {

using namespace UiKit;

constexpr int COLUMNS = 5;
constexpr Engine::Vec2 SLOT_SIZE{130, 130};
constexpr Engine::Vec2 SLOT_SPACING{24, 20};

// A slot: the button over its grid cell, and on it the face that shakes, with the number and
// the mark of a finished level over the top-right corner.
LevelSlot& Slot(Engine::SceneObject& grid, int index, const Clip& lockedFx) {
    Engine::World& world = Engine::World::Current();
    Engine::SceneObject& object = world.CreateObject("Slot" + std::to_string(index + 1), &grid);
    Engine::Button& button = object.AddComponent<Engine::Button>();
    LevelSlot& slot = object.AddComponent<LevelSlot>();
    slot.OnStateSprite = Engine::Sprites::Load("Images/UI/LevelSlot");
    slot.OffStateSprite = Engine::Sprites::Load("Images/UI/LevelSlotLocked");
    slot.OpenLabel = CREAM;
    slot.LockedFx = lockedFx;
    Engine::SceneObject& face = Fill(object, "Face");
    slot.Face = face.GetComponent<Engine::RectLayout>();
    // The button under them takes the presses.
    Engine::ImageWidget& picture = face.AddComponent<Engine::ImageWidget>();
    picture.BlocksPointers = false;
    slot.Picture = &picture;
    button.Target = &picture;
    slot.Label =
        &Label(face, "Label", "", slot.LabelFontSize, {CENTER, {0, 26}, {slot.LabelWidth, 56}});
    slot.TimeLabel = &Label(face, "TimeLabel", "", 17, {CENTER, {0, -30}, {SLOT_SIZE.x - 8, 52}});
    Engine::ImageWidget& mark =
        Picture(face, "Finished", "Images/UI/LevelFinished", {TOP_RIGHT, {-6, -6}, {44, 44}});
    mark.BlocksPointers = false;
    slot.FinishedMark = &mark.Owner();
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
    const Clip lockedFx = Engine::AudioClip::Load("Sounds/Locked");
    for (int i = 0; i < LevelSelectScene::SLOTS_PER_PAGE; ++i)
        scene.LevelSlots.emplace_back(Slot(slots, i, lockedFx));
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
    Engine::SceneObject& corner = SafeArea(canvas, "MyLevelsCorner");
    // The levels the player made or received, played like any other.
    TextButton(
        corner, "MyLevelsButton", Engine::Tr("My levels"), {TOP_RIGHT, {-110, -46}, {190, 60}}, [] {
            CustomLevel::ShowMyLevels = true;
            Engine::World::Current().OpenScene(BaseScene::SceneName(BaseScene::Scene::LevelEditor));
        });
    TextButton(corner, "GoToLevelButton", Engine::Tr("Go to level…"),
               {TOP_RIGHT, {-110, -120}, {190, 60}},
               Call(scene, &LevelSelectScene::GoToLevelButtonOnClick));
    // The catalogue's levels, made by players anywhere.
    TextButton(corner, "CommunityButton", Engine::Tr("Community"),
               {TOP_RIGHT, {-110, -194}, {190, 60}},
               [] { Engine::World::Current().OpenScene(Community::CommunityScene::SCENE); });
    scene.LevelEntry = &MakeTextEntryPanel(canvas, "LevelEntry", {CENTER, {0, 40}, {900, 260}});
}

}  // namespace Skipmoor
