// The level editor driven headless through its buttons, the pointer, touches and keys: paint,
// set a goal, save, reopen, play through the gameplay scene to the flag and come back; undo and
// resize, a level at the cap, the keys' way to the buttons, captions and the style.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "editor/background_check.h"
#include "editor/editor_grid_view.h"
#include "editor/editor_session.h"
#include "editor/level_editor_scene.h"
#include "editor/level_file_texts.h"
#include "editor/level_library.h"
#include "editor/level_pictures.h"
#include "editor/level_verdict.h"
#include "engine/graphics/camera.h"
#include "engine/input.h"
#include "engine/ui/text.h"
#include "engine/util/log.h"
#include "flow/session.h"
#include "game_core/cell_kinds.h"
#include "gameplay/level_handler_scene.h"
#include "level_content/level_loader.h"
#include "level_content/level_style_handler.h"
#include "level_picture/level_picture.h"
#include "scenes/game_services.h"
#include "scenes/infinity_level.h"
#include "scenes/scenes.h"
#include "support/editor_fixture.h"
#include "support/editor_pointer.h"
#include "support/game_harness.h"
#include "support/key_called.h"

namespace {

using namespace Skipmoor::Editor;
using K = Level::Enums::LevelItemType;
using State = Skipmoor::LevelHandlerScene::GameState;

// Opened as binary so that the bytes compare as they lie on disk, with no line ends translated. A
// file that cannot be opened reads as an empty string, so a file absent both before and after
// counts as unchanged.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct LevelEditorTest : EditorSceneTest {};

TEST_F(LevelEditorTest, PaintSaveReopenPlayToTheFlagAndComeBackAsItWas) {
    // The last row is the ground, so ground - 1 is the row the player walks in and a smaller row
    // number lies higher.
    const int32_t ground = Level().Rows() - 1;
    game.Click("ToolCoin");
    // Columns 4 to 8 with both ends counted are five cells, and these five coins are the whole
    // score expected at the flag.
    Drag({ground - 1, 4}, {ground - 1, 8});
    EXPECT_EQ(Level().CountOf(K::Coin), 5) << "every cell the stroke crossed";
    game.Click("ToolMoneyBag");
    Drag({ground - 1, 10}, {ground - 1, 10});
    ASSERT_NE(game.Find("GoalMoneyBag"), nullptr) << "the goal row of a kind placed shows";
    EXPECT_EQ(game.Find("GoalMap"), nullptr) << "kinds not placed are not offered";
    // The second click asks for a goal of 2 while one bag is placed, so the count must stop at 1.
    game.Click("GoalMoneyBagMore");
    game.Click("GoalMoneyBagMore");
    EXPECT_EQ(Level().GoalCount(K::MoneyBag), 1) << "no more than are placed";
    EXPECT_EQ(game.TextOf("GoalMoneyBagCount"), "1 / 1");

    game.Click("SaveButton");
    ASSERT_NE(game.Find("TextEntry"), nullptr);
    // The typed text is added to the name already in the field, so " 1" makes "My level 1". The
    // frame lets the field take the text before Ok is clicked.
    Engine::Input::State().Text = " 1";
    game.Frames(1);
    game.Click("TextEntryOk");
    ASSERT_EQ(Library().Names(), std::vector<std::string>{"My level 1"});
    // A copy, not a reference, because the level goes on changing. It is held against the file
    // now, against the level after the reopen, and against the level after the undo at the end.
    const LevelDocument saved = Level();
    EXPECT_EQ(ReadFile(Library().ContentPath("My level 1")), ContentText(saved));

    // The spike is there only to make a change not saved, so that opening a level from the list
    // has something to ask about.
    game.Click("ToolSpike");
    Drag({ground - 1, 12}, {ground - 1, 12});
    game.Click("LevelsButton");
    EXPECT_EQ(game.TextOf("Entry0Name"), "My level 1");
    game.Click("Entry0Open");
    game.Click("ChoiceSecond");  // the spike is discarded
    EXPECT_EQ(Level(), saved);
    // Opening a level starts an empty history, so the steps counted below belong to the one stroke
    // that follows.
    EXPECT_EQ(EditorSession::Current().History().UndoSteps(), 0u);
    // This stroke leaves an undo step, a tool and a kind for the play to preserve. The coin hangs
    // two rows above the row walked in and stays out of the score, which is that of the five on
    // the ground.
    game.Click("ToolCoin");
    Drag({ground - 3, 14}, {ground - 3, 14});

    // The session is held by reference through the change to the play scene and back, so it must
    // outlive the editor scene. The steps and the view are copied now, to be compared after the
    // return.
    EditorSession& session = EditorSession::Current();
    const size_t steps = session.History().UndoSteps();
    const Engine::Vec2 view = session.viewCenter;
    const std::string settingsBefore = ReadFile(game.DataFolder() / "settings");

    game.Click("PlayButton");
    // The click only asks for the other scene; the frames let the change happen before the active
    // scene is read.
    game.Frames(2);
    ASSERT_EQ(game.World().ActiveSceneName(), "LevelHandler");
    game.Seconds(2.0);
    auto* play = game.World().FindObjectOfType<Skipmoor::LevelHandlerScene>();
    ASSERT_NE(play, nullptr);
    ASSERT_EQ(play->GetGameState(), State::Playing);
    ASSERT_EQ(play->CurrentGoals().size(), 1u);
    // Holding Right walks the player over the coins and the bag to the flag. The loop ends at the
    // win or after 60 * 15 = 900 frames, so a player who gets stuck fails the test instead of
    // hanging it. The key is let go before the win is asserted, because the input state is shared
    // and a failed assertion leaves the test at once.
    Engine::Input::State().Press(KeyCalled("Right"));
    for (int i = 0; i < 60 * 15 && play->GetGameState() != State::Win; ++i) game.Frames(1);
    Engine::Input::State().Release(KeyCalled("Right"));
    ASSERT_EQ(play->GetGameState(), State::Win);
    EXPECT_EQ(play->CurrentGoals()[0].Count, 1);
    EXPECT_EQ(play->Score(), 500) << "the five coins on the way";
    // The panel may leave the button out or show it disabled; both pass.
    const Engine::SceneObject* next = game.Find("NextButton");
    EXPECT_TRUE(!next || !next->GetComponent<Engine::Button>()->IsInteractable())
        << "a level made in the editor has no next level";
    const Engine::SceneObject* caption = game.Find("NextButtonCaption");
    EXPECT_TRUE(!caption || !caption->ActiveInHierarchy()) << "nor a caption saying Next";

    game.Click("GoalQuitButton");
    game.Frames(2);
    ASSERT_EQ(game.World().ActiveSceneName(), "LevelEditor");
    EXPECT_EQ(session.History().UndoSteps(), steps);
    EXPECT_EQ(session.tool, Tool::Pencil);
    EXPECT_EQ(session.kind, K::Coin);
    EXPECT_EQ(session.viewCenter.x, view.x);
    EXPECT_EQ(session.viewCenter.y, view.y);
    EXPECT_EQ(ReadFile(game.DataFolder() / "settings"), settingsBefore)
        << "a custom level stores no progress and no best score";
    // An equal number of steps does not show that they still work. Undoing the one stroke made
    // since the reopen must lead back to the level as saved.
    game.Click("UndoButton");
    EXPECT_EQ(Level(), saved);
}

TEST_F(LevelEditorTest, UndoRedoResizeAndTheGridShowsTheLevelAsBuilt) {
    const int32_t ground = Level().Rows() - 1;
    game.Click("ToolRectangle");
    game.Click("ToolLand");
    // Two rows by two columns are 4 land cells, on top of the one full row of ground in the
    // starter level, hence Columns() + 4. Row ground - 1 stays empty beneath the block.
    Drag({ground - 3, 5}, {ground - 2, 6});
    EXPECT_EQ(Level().CountOf(K::Land), Level().Columns() + 4);
    game.Frames(1);
    // The grid is asked for what it shows, which differs from what the document holds: land with
    // air above it shows as grass, and rows past the document's last one, such as ground + 5, show
    // the fill.
    const EditorGridView& grid = *Editor().Grid;
    EXPECT_EQ(grid.ShownAt({ground - 3, 5}), K::Grass) << "surface ground is shown as grass";
    EXPECT_EQ(grid.ShownAt({ground - 2, 5}), K::Land);
    EXPECT_EQ(grid.ShownAt({ground - 1, 5}), K::None) << "a platform keeps the air below it";
    EXPECT_EQ(grid.ShownAt({ground + 1, 5}), K::CollisionlessBlock) << "the fill below the ground";
    EXPECT_EQ(grid.ShownAt({ground + 5, 0}), K::CollisionlessBlock) << "down to the added rows";

    game.Click("GrowTop");
    game.Click("ShrinkRight");
    EXPECT_EQ(Level().Rows(), LevelDocument::DEFAULT_ROWS + 1);
    EXPECT_EQ(Level().Columns(), LevelDocument::DEFAULT_COLUMNS - 1);
    // The rectangle is one step although it set four cells. The three undos take back the column,
    // the row and then the rectangle, in that order.
    for (int i = 0; i < 3; ++i) game.Click("UndoButton");
    EXPECT_EQ(Level(), StarterLevel());
    // One redo brings back the rectangle alone, so the level has its default width again when the
    // land is counted.
    game.Click("RedoButton");
    EXPECT_EQ(Level().CountOf(K::Land), Level().Columns() + 4);
}

// The cells of the pictures the grid draws now.
std::vector<Cell> DrawnCells(const EditorGridView& grid) {
    // A cell drawn by two pieces is listed twice, so a count of 1 in the tests means drawn and
    // drawn only once.
    std::vector<Cell> cells;
    const Engine::SceneObject& owner = grid.Owner();
    for (size_t i = 0; i < owner.ChildCount(); ++i) {
        const Engine::SceneObject& piece = owner.Child(i);
        // The grid also holds pieces that are switched off and children of other names; neither is
        // a picture on show.
        if (piece.Name() == "Cell" && piece.ActiveSelf()) {
            cells.push_back(EditorGridView::CellAt(piece.Position().XY()));
        }
    }
    return cells;
}

TEST_F(LevelEditorTest, OnALevelAtTheCapTheGridDrawsTheViewOnlyAndFollowsItToPaint) {
    const auto cap = static_cast<int32_t>(LevelLoader::LevelLoader::MAX_CELLS);
    // Taking at most cap / 64 columns leaves at least 64 rows. Both divisions round down, so the
    // assertion below makes sure that the product is the cap itself and not a little less.
    const int32_t columns = std::min(LevelDocument::MAX_COLUMNS, cap / 64);
    const int32_t rows = cap / columns;
    LevelDocument level(rows, columns);
    ASSERT_EQ(level.Rows() * level.Columns(), cap);
    level.Fill({rows / 2, 0}, {rows - 1, columns - 1}, K::Land);
    EditorSession& session = EditorSession::Current();
    session.Load(level, "");
    game.Frames(1);
    const EditorGridView& grid = *Editor().Grid;
    // Fewer pieces than a sixteenth of the cells shows that the grid does not hold one for each
    // cell of the level.
    EXPECT_LT(grid.PiecesHeld(), static_cast<size_t>(rows * columns / 16));

    // Over to the right end, half of it underground.
    const Cell target{rows / 2 - 1, columns - 3};
    session.viewCenter = EditorGridView::CellCenter({rows / 2, columns - 10});
    game.Frames(1);
    // The two corners of the view may come in either order once turned into cells, so the bounds
    // below take the smaller and the larger column. One column more on each side allows for cells
    // partly in view.
    const Engine::Rect view = Editor().Grid->View->VisibleArea(0.0f);
    const Cell corner = EditorGridView::CellAt(view.Min());
    const Cell other = EditorGridView::CellAt(view.Max());
    const std::vector<Cell> drawn = DrawnCells(grid);
    ASSERT_FALSE(drawn.empty());
    for (const Cell& cell : drawn) {
        ASSERT_GE(cell.Column, std::min(corner.Column, other.Column) - 1);
        ASSERT_LE(cell.Column, std::max(corner.Column, other.Column) + 1);
    }
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), Cell{rows / 2, columns - 1}), 1)
        << "the grass of the last column";

    game.Click("ToolCoin");
    Drag(target, target);
    EXPECT_EQ(Level().At(target), K::Coin);
    const std::vector<Cell> painted = DrawnCells(grid);
    EXPECT_EQ(std::count(painted.begin(), painted.end(), target), 1);
    game.Click("UndoButton");
    game.Frames(1);
    EXPECT_EQ(Level(), level);
    const std::vector<Cell> after = DrawnCells(grid);
    EXPECT_EQ(std::count(after.begin(), after.end(), target), 0);
}

TEST_F(LevelEditorTest, OneFingerPaintsAndTwoFingersPanAndZoomWithoutPainting) {
    const int32_t ground = Level().Rows() - 1;
    game.Click("ToolSpike");
    auto& touches = Engine::Input::State().Touches;
    // A finger already in the list is only moved, and began is then ignored; a finger not in the
    // list is added with it.
    const auto touch = [&](int64_t finger, Engine::Vec2 at, bool began) {
        for (Engine::Touch& t : touches) {
            if (t.FingerId == finger) {
                t.Position = at;
                return;
            }
        }
        touches.push_back({finger, at, began, false});
    };
    touch(1, ScreenOf({ground - 1, 5}), true);
    game.Frames(1);
    // The finger jumps from column 5 to column 8 within one frame. The stroke must fill the
    // columns between, which gives the 4 spikes counted below.
    touch(1, ScreenOf({ground - 1, 8}), false);
    game.Frames(1);
    touches.front().Ended = true;
    game.Frames(1);
    EXPECT_EQ(Level().CountOf(K::Spike), 4);

    const float across = EditorSession::Current().cellsAcross;
    touch(1, {500, 300}, true);
    game.Frames(1);
    // The second finger lands a frame after the first, so for that frame the first looks like a
    // finger about to paint. This is the case the spike count below guards.
    touch(2, {700, 300}, true);
    game.Frames(1);
    // The fingers go from 200 to 400 apart, both moved before the frame runs, so half as many
    // cells fit across the view.
    touch(1, {400, 300}, false);
    touch(2, {800, 300}, false);
    game.Frames(1);
    for (Engine::Touch& t : touches) t.Ended = true;
    game.Frames(1);
    EXPECT_NEAR(EditorSession::Current().cellsAcross, across / 2.0f, 0.01f)
        << "fingers twice as far apart";
    EXPECT_EQ(Level().CountOf(K::Spike), 4) << "the first finger of a pinch paints nothing";
    // The one step is the spike stroke; the pinch must not leave even an empty step behind.
    EXPECT_EQ(EditorSession::Current().History().UndoSteps(), 1u);
}

TEST_F(LevelEditorTest, TheKeyboardCursorPaintsAndTheEraserClears) {
    EditorSession& session = EditorSession::Current();
    const Cell start = session.cursor;
    game.Tap(KeyCalled("Up"));
    game.Tap(KeyCalled("Right"));
    game.Tap(KeyCalled("Right"));
    EXPECT_EQ(session.cursor, (Cell{start.Row - 1, start.Column + 2}));
    game.Tap(KeyCalled("Tab"));
    EXPECT_EQ(session.kind, K::Grass) << "the kind after land";
    game.Tap(KeyCalled("Space"));
    EXPECT_EQ(Level().At(session.cursor), K::Grass);
    // The cell was painted just before, so finding None here shows that it was cleared and not
    // that it had been empty all along.
    game.Tap(KeyCalled("Backspace"));
    game.Tap(KeyCalled("Space"));
    EXPECT_EQ(Level().At(session.cursor), K::None);
    for (int i = 0; i < 40; ++i) game.Tap(KeyCalled("Left"));
    EXPECT_EQ(session.cursor.Column, 0) << "the cursor stays on the grid";
}

TEST_F(LevelEditorTest, KeysAloneReachTheToolbarToSaveAndCheck) {
    EditorSession& session = EditorSession::Current();
    const Cell start = session.cursor;
    game.Tap(KeyCalled("Enter"));
    EXPECT_TRUE(Editor().ButtonsHaveFocus());
    // Right and then Left bring the focus back to the button it first landed on, so the next Enter
    // presses Save.
    game.Tap(KeyCalled("Right"));
    EXPECT_EQ(session.cursor, start) << "the arrows now go from button to button";
    game.Tap(KeyCalled("Left"));
    game.Tap(KeyCalled("Enter"));  // Save
    Engine::Input::State().Text = " keys";
    game.Frames(1);
    game.Tap(KeyCalled("Enter"));
    EXPECT_EQ(Library().Names(), std::vector<std::string>{"My level keys"}) << Editor().Status();

    game.Tap(KeyCalled("Left"));
    game.Tap(KeyCalled("Enter"));  // Levels
    ASSERT_NE(game.Find("MyLevels"), nullptr);
    game.Tap(KeyCalled("Escape"));
    EXPECT_EQ(game.Find("MyLevels"), nullptr);
    EXPECT_TRUE(Editor().ButtonsHaveFocus()) << "closing the panel keeps the focus on the buttons";

    // The focus is still on Levels, with Save as its right neighbour, so the fourth step lands on
    // Check. These counts depend on the order of the toolbar's buttons; moving or adding one there
    // means changing them here.
    for (int i = 0; i < 4; ++i) game.Tap(KeyCalled("Right"));
    game.Tap(KeyCalled("Enter"));  // Check
    // A quick check may be over by now, so a verdict already given counts as started too.
    EXPECT_TRUE(Editor().Checking() || session.verdict) << "the check started";
    // The limit is in real time because the number of frames a search takes is not fixed. If it
    // passes, the loop ends and the missing verdict fails the test.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (Editor().Checking() && std::chrono::steady_clock::now() < until) game.Frames(1);
    ASSERT_TRUE(session.verdict);
    EXPECT_TRUE(session.verdict->Finishable) << VerdictSummary(*session.verdict);

    game.Tap(KeyCalled("Escape"));
    EXPECT_FALSE(Editor().ButtonsHaveFocus());
    EXPECT_EQ(game.World().ActiveSceneName(), "LevelEditor") << "Escape left the buttons only";
    // One column from where the cursor stood at the start: the arrows pressed while the buttons
    // had the focus must not have moved it.
    game.Tap(KeyCalled("Right"));
    EXPECT_EQ(session.cursor.Column, start.Column + 1) << "the arrows are the cursor's again";
}

TEST_F(LevelEditorTest, SignCaptionsAreTypedAndTheStyleGoesRound) {
    game.Click("Sign2Button");
    // The line end comes in as typed text and must be dropped, while the Enter key after it closes
    // the entry. The buttons count signs from 1 and the captions from 0, so Sign2 is Caption(1).
    Engine::Input::State().Text = "Jump!\n";
    game.Frames(1);
    game.Tap(KeyCalled("Enter"));
    EXPECT_EQ(Level().Caption(1), "Jump!") << "control characters are left out";
    EXPECT_FALSE(Engine::Input::TextInputActive()) << "the on-screen keyboard goes with the panel";
    for (int i = 0; i < 3; ++i) game.Click("StyleButton");
    EXPECT_EQ(Level().Settings().LevelStyle, Level::Enums::LevelStyle::Park);
    EXPECT_EQ(game.TextOf("StyleButtonCaption"), "Style: Park");
}

TEST_F(LevelEditorTest, ThePencilOnTheTitleOpensTheEditor) {
    game.Open("Title");
    game.Click("EditButton");
    game.Frames(2);
    EXPECT_EQ(game.World().ActiveSceneName(), "LevelEditor");
}

TEST_F(LevelEditorTest, TheToolCaptionsFitTheirButtons) {
    for (const char* tool : {"Pencil", "Rectangle", "Eraser"}) {
        const std::string name = std::string("Tool") + tool;
        const auto* caption = game.Find(name + "Caption")->GetComponent<Engine::Text>();
        // The preferred size is the room the text asks for, so a caption too long shows up here
        // even if it would be cut off when drawn.
        EXPECT_LE(caption->PreferredSize().x, EditorPalette::TOOL_CAPTION_WIDTH)
            << caption->GetText();
    }
    const auto* style = game.Find("StyleButtonCaption")->GetComponent<Engine::Text>();
    std::set<std::string> shown;
    // One click for each style goes once round. A caption that missed a change, or two styles
    // sharing one, would leave the set smaller than the number of clicks.
    for (int click = 0; click < static_cast<int>(Level::Enums::LevelStyle::Last); ++click) {
        game.Click("StyleButton");
        shown.insert(style->GetText());
        EXPECT_LE(style->PreferredSize().x, EditorPalette::STYLE_CAPTION_WIDTH) << style->GetText();
    }
    EXPECT_EQ(shown.size(), static_cast<size_t>(Level::Enums::LevelStyle::Last))
        << "the caption follows the style";
}

}  // namespace
