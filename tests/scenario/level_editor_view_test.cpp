// The editor's view and playing from a point, driven headless as a designer does: play from the
// cursor and come back to the editor as it was; zoom by keys, wheel, buttons and pinch, always
// to one of the steps; the small map that jumps across a long level; the grid's lines on and off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "editor/editor_grid_view.h"
#include "editor/editor_session.h"
#include "editor/editor_small_map.h"
#include "editor/level_editor_scene.h"
#include "engine/graphics/camera.h"
#include "engine/input.h"
#include "engine/ui/rect_layout.h"
#include "entities/player_controller.h"
#include "gameplay/level_handler_scene.h"
#include "support/editor_fixture.h"
#include "support/editor_pointer.h"
#include "support/game_harness.h"
#include "support/key_called.h"

namespace {

using namespace Skipmoor::Editor;
using K = Level::Enums::LevelItemType;
using State = Skipmoor::LevelHandlerScene::GameState;

// Drives the editor through the harness of its base fixture. The helpers read the scene as it
// stands when called, so after an input a test runs a frame before it asks them where things are.
struct LevelEditorViewTest : EditorSceneTest {
    // The world point under a point of the screen.
    Engine::Vec2 WorldUnder(Engine::Vec2 screen) {
        return Editor().Grid->View->ScreenToWorld(screen, 0.0f).XY();
    }
    Engine::ScreenRect RectOf(const char* name) {
        // The named object must exist and have a screen rect, since both results are dereferenced
        // without a check.
        return *Engine::RectLayout::ScreenRectOf(*game.Find(name));
    }
    bool OnAStep(float across) {
        // The comparison is exact: a width a rounding error away from a step does not count, so
        // zooming has to take over a value of the table and not work one out.
        return std::find(std::begin(EditorSession::ZOOM_STEPS), std::end(EditorSession::ZOOM_STEPS),
                         across) != std::end(EditorSession::ZOOM_STEPS);
    }
};

// Checks the round trip from editor to play and back: a refused play, a play that is won, and then
// the editor compared with copies taken before it was left.
TEST_F(LevelEditorViewTest, PlayHereStartsAtTheCursorAndComesBackAsTheEditorWas) {
    // Rows count down from the top, so the last one is the ground.
    const int32_t ground = Level().Rows() - 1;
    game.Tap(KeyCalled("O"));
    EXPECT_EQ(game.World().ActiveSceneName(), "LevelEditor") << "the cursor is on the ground";
    EXPECT_NE(Editor().Status().find("empty cell"), std::string::npos) << Editor().Status();

    // Zoom and selection are changed first. Were they left as the editor opens, an editor merely
    // opened afresh would pass the comparisons below.
    game.Tap(KeyCalled("="));
    game.Tap(KeyCalled("M"));
    DragOverCells(game, {ground - 2, 10}, {ground - 1, 12});
    ASSERT_EQ(Session().cursor, (Cell{ground - 1, 12}));
    // These are copies, not references: the editor's scene is replaced by the level's, and the
    // values must outlast it.
    const LevelDocument level = Level();
    const std::optional<CellArea> selection = Session().selection;
    const float across = Session().cellsAcross;
    const Engine::Vec2 view = Session().viewCenter;

    // The same key as above now works, because the drag left the cursor one row above the ground,
    // in an empty cell.
    game.Tap(KeyCalled("O"));
    game.Frames(2);
    ASSERT_EQ(game.World().ActiveSceneName(), "LevelHandler");
    game.Seconds(2.0);
    auto* play = game.World().FindObjectOfType<Skipmoor::LevelHandlerScene>();
    ASSERT_EQ(play->GetGameState(), State::Playing);
    const Engine::Vec3 player =
        game.World().FindObjectOfType<Skipmoor::PlayerController>()->Owner().Position();
    EXPECT_NEAR(player.x, EditorGridView::CellCenter({ground - 1, 12}).x, 0.05f);
    // Right is held for at most 600 frames, ten seconds at 60 a second, so a player who gets stuck
    // fails the test instead of hanging it. The key is released before the assertion, which would
    // otherwise leave the test with it still held.
    Engine::Input::State().Press(KeyCalled("Right"));
    for (int i = 0; i < 60 * 10 && play->GetGameState() != State::Win; ++i) game.Frames(1);
    Engine::Input::State().Release(KeyCalled("Right"));
    ASSERT_EQ(play->GetGameState(), State::Win) << "the flag ends it as in any play";

    game.Click("GoalQuitButton");
    game.Frames(2);
    ASSERT_EQ(game.World().ActiveSceneName(), "LevelEditor");
    EXPECT_EQ(Level(), level) << "the level keeps its own start";
    EXPECT_EQ(Session().selection, selection);
    EXPECT_EQ(Session().cellsAcross, across);
    EXPECT_EQ(Session().viewCenter.x, view.x);
    EXPECT_EQ(Session().viewCenter.y, view.y);
    // Neither the drag that selected nor the play may count as an edit to undo.
    EXPECT_EQ(Session().History().UndoSteps(), 0u);
}

// The zoom is kept as the number of cells across the view, so a smaller number is a closer view.
// The button has to undo the key exactly, which shows that both walk the same steps.
TEST_F(LevelEditorViewTest, KeysWheelButtonsAndPinchZoomByTheSteps) {
    ASSERT_TRUE(OnAStep(Session().cellsAcross)) << "a level opens on a step";
    const float first = Session().cellsAcross;
    game.Tap(KeyCalled("="));
    EXPECT_LT(Session().cellsAcross, first);
    game.Click("ZoomOutButton");
    EXPECT_EQ(Session().cellsAcross, first);
    // Twenty taps are meant to run past the end of the steps: the ones left over must stay at the
    // limit.
    for (int i = 0; i < 20; ++i) game.Tap(KeyCalled("Keypad +"));
    EXPECT_EQ(Session().cellsAcross, EditorSession::MIN_CELLS_ACROSS);
    for (int i = 0; i < 20; ++i) game.Tap(KeyCalled("-"));
    EXPECT_EQ(Session().cellsAcross, EditorSession::MAX_CELLS_ACROSS);

    // A notch of the wheel zooms in about the pointer: the world under it stays there.
    Session().cellsAcross = first;
    const Engine::Vec2 pointer{420, 300};
    // The zoom was just set directly, so a frame runs for the view to take it up before the point
    // under the pointer is measured.
    Engine::Input::State().Pointer = pointer;
    game.Frames(1);
    const Engine::Vec2 before = WorldUnder(pointer);
    Engine::Input::State().Wheel = 1.0f;
    game.Frames(1);
    EXPECT_LT(Session().cellsAcross, first);
    EXPECT_NEAR(WorldUnder(pointer).x, before.x, 0.01f);
    EXPECT_NEAR(WorldUnder(pointer).y, before.y, 0.01f);

    // Fingers 1.5 times as far apart: the view lands on the step nearest the pinch.
    const float pinched = Session().cellsAcross;
    auto& touches = Engine::Input::State().Touches;
    // The fingers start 700 - 500 = 200 apart and move to 750 - 450 = 300, which is the 1.5. Their
    // middle stays at x 600. Start, move and end each get a frame of their own.
    touches = {{1, {500, 300}, true, false}, {2, {700, 300}, true, false}};
    game.Frames(1);
    touches = {{1, {450, 300}, false, false}, {2, {750, 300}, false, false}};
    game.Frames(1);
    for (Engine::Touch& t : touches) t.Ended = true;
    game.Frames(1);
    EXPECT_TRUE(OnAStep(Session().cellsAcross)) << Session().cellsAcross;
    EXPECT_LT(Session().cellsAcross, pinched);
}

// Loads a level far wider than the view, reads the map's picture pixel by pixel, jumps by pressing
// it, and ends with a level too long for one pixel a column.
TEST_F(LevelEditorViewTest, TheSmallMapShowsTheWholeLevelAndJumpsTheViewAcrossIt) {
    LevelDocument level(20, 400);
    level.Fill({19, 0}, {19, 399}, K::Land);
    level.Set({18, 1}, K::Start);
    level.Set({18, 398}, K::Finish);
    Session().Load(level, "");
    game.Frames(1);
    const auto& map = *game.Find("SmallMap")->GetComponent<EditorSmallMap>();
    const Engine::SpritePtr drawn = map.Map->GetSprite();
    ASSERT_NE(drawn, nullptr);
    // At this length a cell takes one pixel: column is x and row is y. Pixel (200, 5) is therefore
    // an empty cell and (200, 19) lies in the land filled above.
    EXPECT_EQ(drawn->GetImage()->Width(), 400);
    EXPECT_EQ(drawn->GetImage()->Height(), 20);
    const Engine::Color sky = *drawn->GetImage()->PixelColor(200, 5);
    EXPECT_NE(*drawn->GetImage()->PixelColor(200, 19), sky) << "the ground shows";
    const Engine::ScreenRect frame = RectOf("SmallMapView");
    EXPECT_LT(frame.Size.x, RectOf("SmallMap").Size.x / 4) << "the view frames a part";

    // A press near the map's right end brings the view there, and the map shows what is
    // painted there next.
    const Engine::ScreenRect shown = map.Map->DrawnRect(RectOf("SmallMap"));
    // Measured from the rect the picture is drawn in, two pixels inside its right edge, so that
    // the press surely lands on the map.
    const Engine::Vec2 right{shown.Max().x - 2.0f, shown.Center().y};
    // The ground's row under the map, a coin in hand: the press must paint none there.
    game.Click("ToolCoin");
    Session().viewCenter.y = EditorGridView::CellCenter({6, 0}).y;
    game.Frames(1);
    const LevelDocument before = Level();
    Engine::Input::State().PressMouse(Engine::MouseButton::Left, right);
    game.Frames(1);
    Engine::Input::State().ReleaseMouse(Engine::MouseButton::Left, right);
    game.Frames(1);
    EXPECT_TRUE(Level() == before) << "a press on the map paints nothing";
    EXPECT_GT(Session().viewCenter.x, EditorGridView::CellCenter({0, 390}).x);
    EXPECT_GT(RectOf("SmallMapView").Min.x, shown.Center().x) << "the frame follows";
    // The coin tool is still in hand, so this drag paints. Cells are given as row, column but
    // pixels as x, y, hence {10, 395} here and (395, 10) below.
    DragOverCells(game, {10, 395}, {10, 396});
    game.Frames(1);
    EXPECT_NE(*map.Map->GetSprite()->GetImage()->PixelColor(395, 10), sky);

    LevelDocument longest(8, LevelDocument::MAX_COLUMNS);
    Session().Load(longest, "");
    game.Frames(1);
    // The longest level puts four columns into each pixel, which brings the picture to exactly its
    // greatest width.
    EXPECT_EQ(map.CellsPerPixel(), 4);
    EXPECT_EQ(map.Map->GetSprite()->GetImage()->Width(), EditorSmallMap::MAX_PIXELS_ACROSS);
}

TEST_F(LevelEditorViewTest, TheGridsLinesGoAndComeBackWithTheLevelsOutlineKept) {
    const EditorGridView& grid = *Editor().Grid;
    const size_t lines = grid.GridLinesShown();
    // With more than ten lines to begin with, the drop to one below can only come from hiding
    // them. The one left is the level's outline.
    ASSERT_GT(lines, 10u);
    game.Tap(KeyCalled("L"));
    EXPECT_EQ(grid.GridLinesShown(), 1u);
    // The button must turn back on what the key turned off, so the two share one switch.
    game.Click("GridButton");
    EXPECT_EQ(grid.GridLinesShown(), lines);
}

TEST_F(LevelEditorViewTest, TheBarsCaptionsAndTheCursorsCellFitTheirBoxes) {
    for (const char* bar : {"Toolbar", "EditBar", "ViewBar", "BottomBar"}) {
        const Engine::SceneObject& parent = *game.Find(bar);
        for (size_t i = 0; i < parent.ChildCount(); ++i) {
            const Engine::SceneObject& button = parent.Child(i);
            const Engine::SceneObject* caption = button.FindChild(button.Name() + "Caption");
            // A child without a caption of its own has nothing to measure and is passed over.
            if (!caption) continue;
            EXPECT_LE(caption->GetComponent<Engine::Text>()->PreferredSize().x,
                      button.GetComponent<Engine::RectLayout>()->Size.x)
                << button.Name();
        }
    }
    // The longest the cursor's line gets: a level of the most columns, the cursor at its end.
    Session().Load(LevelDocument(LevelDocument::MAX_ROWS / 2, LevelDocument::MAX_COLUMNS), "");
    // Cells count from 0, so the last cell is one less than the size each way; it gives the line
    // its longest numbers.
    Session().cursor = {LevelDocument::MAX_ROWS / 2 - 1, LevelDocument::MAX_COLUMNS - 1};
    game.Frames(1);
    const Engine::Vec2 size =
        game.Find("CursorCell")->GetComponent<Engine::Text>()->PreferredSize();
    EXPECT_LE(size.x, LevelEditorScene::CURSOR_BOX.x);
    EXPECT_LE(size.y, LevelEditorScene::CURSOR_BOX.y);
}

}  // namespace
