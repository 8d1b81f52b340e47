// The level editor driven headless through its buttons and the pointer: paint, set a goal, save,
// reopen, play through the gameplay scene to the flag and come back; the bot's verdicts.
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
#include "support/editor_pointer.h"
#include "support/game_harness.h"
#include "support/key_called.h"

namespace {

using namespace Skipmoor::Editor;
using K = Level::Enums::LevelItemType;
using State = Skipmoor::LevelHandlerScene::GameState;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct LevelEditorTest : ::testing::Test {
    LevelEditorTest() {
        EditorSession::Reset();
        game.Open("LevelEditor");
    }

    LevelEditorScene& Editor() { return *game.World().FindObjectOfType<LevelEditorScene>(); }
    Engine::Vec2 ScreenOf(Cell cell) { return CellOnScreen(game, cell); }
    void Drag(Cell from, Cell to) { DragOverCells(game, from, to); }
    const LevelDocument& Level() { return EditorSession::Current().Level(); }
    LevelLibrary Library() { return LevelLibrary(game.DataFolder() / "levels"); }

    GameHarness game;
};

TEST_F(LevelEditorTest, PaintSaveReopenPlayToTheFlagAndComeBackAsItWas) {
    const int32_t ground = Level().Rows() - 1;
    game.Click("ToolCoin");
    Drag({ground - 1, 4}, {ground - 1, 8});
    EXPECT_EQ(Level().CountOf(K::Coin), 5) << "every cell the stroke crossed";
    game.Click("ToolMoneyBag");
    Drag({ground - 1, 10}, {ground - 1, 10});
    ASSERT_NE(game.Find("GoalMoneyBag"), nullptr) << "the goal row of a kind placed shows";
    EXPECT_EQ(game.Find("GoalMap"), nullptr) << "kinds not placed are not offered";
    game.Click("GoalMoneyBagMore");
    game.Click("GoalMoneyBagMore");
    EXPECT_EQ(Level().GoalCount(K::MoneyBag), 1) << "no more than are placed";
    EXPECT_EQ(game.TextOf("GoalMoneyBagCount"), "1 / 1");

    game.Click("SaveButton");
    ASSERT_NE(game.Find("TextEntry"), nullptr);
    Engine::Input::State().Text = " 1";
    game.Frames(1);
    game.Click("TextEntryOk");
    ASSERT_EQ(Library().Names(), std::vector<std::string>{"My level 1"});
    const LevelDocument saved = Level();
    EXPECT_EQ(ReadFile(Library().ContentPath("My level 1")), ContentText(saved));

    game.Click("ToolSpike");
    Drag({ground - 1, 12}, {ground - 1, 12});
    game.Click("LevelsButton");
    EXPECT_EQ(game.TextOf("Entry0Name"), "My level 1");
    game.Click("Entry0Open");
    game.Click("ChoiceSecond");  // the spike is discarded
    EXPECT_EQ(Level(), saved);
    EXPECT_EQ(EditorSession::Current().History().UndoSteps(), 0u);
    game.Click("ToolCoin");
    Drag({ground - 3, 14}, {ground - 3, 14});

    EditorSession& session = EditorSession::Current();
    const size_t steps = session.History().UndoSteps();
    const Engine::Vec2 view = session.viewCenter;
    const std::string settingsBefore = ReadFile(game.DataFolder() / "settings");

    game.Click("PlayButton");
    game.Frames(2);
    ASSERT_EQ(game.World().ActiveSceneName(), "LevelHandler");
    game.Seconds(2.0);
    auto* play = game.World().FindObjectOfType<Skipmoor::LevelHandlerScene>();
    ASSERT_NE(play, nullptr);
    ASSERT_EQ(play->GetGameState(), State::Playing);
    ASSERT_EQ(play->CurrentGoals().size(), 1u);
    Engine::Input::State().Press(KeyCalled("Right"));
    for (int i = 0; i < 60 * 15 && play->GetGameState() != State::Win; ++i) game.Frames(1);
    Engine::Input::State().Release(KeyCalled("Right"));
    ASSERT_EQ(play->GetGameState(), State::Win);
    EXPECT_EQ(play->CurrentGoals()[0].Count, 1);
    EXPECT_EQ(play->Score(), 500) << "the five coins on the way";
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
    game.Click("UndoButton");
    EXPECT_EQ(Level(), saved);
}

TEST_F(LevelEditorTest, UndoRedoResizeAndTheGridShowsTheLevelAsBuilt) {
    const int32_t ground = Level().Rows() - 1;
    game.Click("ToolRectangle");
    game.Click("ToolLand");
    Drag({ground - 3, 5}, {ground - 2, 6});
    EXPECT_EQ(Level().CountOf(K::Land), Level().Columns() + 4);
    game.Frames(1);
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
    for (int i = 0; i < 3; ++i) game.Click("UndoButton");
    EXPECT_EQ(Level(), StarterLevel());
    game.Click("RedoButton");
    EXPECT_EQ(Level().CountOf(K::Land), Level().Columns() + 4);
}

// The cells of the pictures the grid draws now.
std::vector<Cell> DrawnCells(const EditorGridView& grid) {
    std::vector<Cell> cells;
    const Engine::SceneObject& owner = grid.Owner();
    for (size_t i = 0; i < owner.ChildCount(); ++i) {
        const Engine::SceneObject& piece = owner.Child(i);
        if (piece.Name() == "Cell" && piece.ActiveSelf()) {
            cells.push_back(EditorGridView::CellAt(piece.Position().XY()));
        }
    }
    return cells;
}

TEST_F(LevelEditorTest, OnALevelAtTheCapTheGridDrawsTheViewOnlyAndFollowsItToPaint) {
    const auto cap = static_cast<int32_t>(LevelLoader::LevelLoader::MAX_CELLS);
    const int32_t columns = std::min(LevelDocument::MAX_COLUMNS, cap / 64);
    const int32_t rows = cap / columns;
    LevelDocument level(rows, columns);
    ASSERT_EQ(level.Rows() * level.Columns(), cap);
    level.Fill({rows / 2, 0}, {rows - 1, columns - 1}, K::Land);
    EditorSession& session = EditorSession::Current();
    session.Load(level, "");
    game.Frames(1);
    const EditorGridView& grid = *Editor().Grid;
    EXPECT_LT(grid.PiecesHeld(), static_cast<size_t>(rows * columns / 16));

    // Over to the right end, half of it underground.
    const Cell target{rows / 2 - 1, columns - 3};
    session.viewCenter = EditorGridView::CellCenter({rows / 2, columns - 10});
    game.Frames(1);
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
    touch(1, ScreenOf({ground - 1, 8}), false);
    game.Frames(1);
    touches.front().Ended = true;
    game.Frames(1);
    EXPECT_EQ(Level().CountOf(K::Spike), 4);

    const float across = EditorSession::Current().cellsAcross;
    touch(1, {500, 300}, true);
    game.Frames(1);
    touch(2, {700, 300}, true);
    game.Frames(1);
    touch(1, {400, 300}, false);
    touch(2, {800, 300}, false);
    game.Frames(1);
    for (Engine::Touch& t : touches) t.Ended = true;
    game.Frames(1);
    EXPECT_NEAR(EditorSession::Current().cellsAcross, across / 2.0f, 0.01f)
        << "fingers twice as far apart";
    EXPECT_EQ(Level().CountOf(K::Spike), 4) << "the first finger of a pinch paints nothing";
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

    for (int i = 0; i < 4; ++i) game.Tap(KeyCalled("Right"));
    game.Tap(KeyCalled("Enter"));  // Check
    EXPECT_TRUE(Editor().Checking() || session.verdict) << "the check started";
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (Editor().Checking() && std::chrono::steady_clock::now() < until) game.Frames(1);
    ASSERT_TRUE(session.verdict);
    EXPECT_TRUE(session.verdict->Finishable) << VerdictSummary(*session.verdict);

    game.Tap(KeyCalled("Escape"));
    EXPECT_FALSE(Editor().ButtonsHaveFocus());
    EXPECT_EQ(game.World().ActiveSceneName(), "LevelEditor") << "Escape left the buttons only";
    game.Tap(KeyCalled("Right"));
    EXPECT_EQ(session.cursor.Column, start.Column + 1) << "the arrows are the cursor's again";
}

TEST_F(LevelEditorTest, TheBotFindsARouteInTheBackgroundOnAFairLevel) {
    game.Click("CheckButton");
    const std::optional<LevelVerdict>& verdict = EditorSession::Current().verdict;
    EXPECT_TRUE(Editor().Checking() || verdict) << "the check started";
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (Editor().Checking() && std::chrono::steady_clock::now() < until) game.Frames(1);
    ASSERT_TRUE(verdict);
    EXPECT_TRUE(verdict->Finishable) << VerdictSummary(*verdict);
    EXPECT_GT(verdict->RouteX.size(), 2u);
    EXPECT_GT(verdict->RouteX.back(), EditorGridView::CellCenter({0, 20}).x);
    EXPECT_TRUE(Editor().Grid->RouteShown());
    EXPECT_NE(Editor().Status().find("finishable"), std::string::npos);
}

TEST_F(LevelEditorTest, MyLevelsCopiesRenamesAndDeletesAfterAQuestion) {
    Library().Save("Alpha", StarterLevel());
    game.Click("LevelsButton");
    EXPECT_EQ(game.TextOf("Entry0Name"), "Alpha");
    std::string shown = game.TextOf("Entry0Verdict");
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    EXPECT_EQ(shown, "not checked yet");
    game.Click("Entry0Copy");
    EXPECT_EQ(Library().Names(), (std::vector<std::string>{"Alpha", "Alpha copy"}));

    game.Click("Entry1Rename");
    for (int i = 0; i < 4; ++i) game.Tap(KeyCalled("Backspace"));
    Engine::Input::State().Text = "../Beta";
    game.Frames(1);
    game.Click("TextEntryOk");
    EXPECT_EQ(Library().Names(), (std::vector<std::string>{"Alpha", "Alpha copy"}));
    EXPECT_NE(Editor().Status().find("is not a level name"), std::string::npos)
        << Editor().Status();
    game.Click("Entry1Rename");
    for (int i = 0; i < 4; ++i) game.Tap(KeyCalled("Backspace"));
    Engine::Input::State().Text = "two";
    game.Frames(1);
    game.Click("TextEntryOk");
    EXPECT_EQ(Library().Names(), (std::vector<std::string>{"Alpha", "Alpha two"}));

    game.Click("Entry0Delete");
    ASSERT_NE(game.Find("Confirm"), nullptr);
    game.Click("ConfirmNo");
    EXPECT_EQ(Library().Names().size(), 2u) << "No keeps the level";
    game.Click("Entry0Delete");
    game.Click("ConfirmYes");
    EXPECT_EQ(Library().Names(), std::vector<std::string>{"Alpha two"});
    game.Click("MyLevelsClose");
    EXPECT_EQ(game.Find("MyLevels"), nullptr);
}

// Whether two pictures have the same size and the same pixels.
bool SamePixels(const Engine::Image& a, const Engine::Image& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if (a.PixelColor(x, y) != b.PixelColor(x, y)) return false;
        }
    }
    return true;
}

TEST_F(LevelEditorTest, MyLevelsShowsEachLevelDrawnAsRenderLevelDoesOneAFrameAndKeepsIt) {
    namespace fs = std::filesystem;
    using Style = Level::LevelStyleHandler;
    LevelDocument park = StarterLevel();
    park.SetStyle(Level::Enums::LevelStyle::Park);
    const std::vector<std::string> names{"A", "B", "C"};
    for (const std::string& name : names) Library().Save(name, park);
    LevelDocument broken = park;
    Library().Save("D broken", broken);
    std::ofstream(Library().ContentPath("D broken"), std::ios::binary) << "0;66;zz\r\n";
    const Skipmoor::CustomLevelFiles files{"A", ContentText(park), SettingsText(park), ""};
    auto drawn = [&](const Skipmoor::CustomLevelFiles& level) {
        const Skipmoor::LevelPicture picture(Editor().BotSetup, level);
        return picture.Draw(picture.PixelsPerCellWithin(LevelPictures::WIDTH, LevelPictures::HEIGHT,
                                                        LevelPictures::MAX_PIXELS_PER_CELL),
                            "expected");
    };
    const std::shared_ptr<Engine::Image> expected = drawn(files);
    ASSERT_NE(expected, nullptr);
    EXPECT_LE(expected->Width(), LevelPictures::WIDTH);
    EXPECT_LE(expected->Height(), LevelPictures::HEIGHT);

    // As a window does once a picture is a texture: the list must still draw the ground.
    Style::SetLevelStyle(Level::Enums::LevelStyle::Park);
    Style::Land()->GetImage()->ReleasePixels();
    // What the game outside holds while the pictures are made, which they must leave alone.
    Style::SetLevelStyle(Level::Enums::LevelStyle::Town);
    Skipmoor::Session::Instance().PlayLevel(42);
    Skipmoor::CustomLevel::Set({"being played", "", "", ""});

    auto pictureOf = [&](int entry) {
        return game.Find("Entry" + std::to_string(entry) + "Picture")
            ->GetComponent<Engine::ImageWidget>()
            ->GetSprite();
    };
    auto shown = [&] {
        int count = 0;
        for (int i = 0; i < 4; ++i) count += pictureOf(i) != nullptr;
        return count;
    };
    game.Click("LevelsButton");
    EXPECT_LE(shown(), 1) << "one level drawn a frame, never the whole page at once";
    game.Frames(1);
    EXPECT_LE(shown(), 2);
    game.Frames(3);
    ASSERT_EQ(shown(), 3);
    EXPECT_EQ(pictureOf(3), nullptr);
    EXPECT_NE(game.TextOf("Entry3Verdict").find("line 1, cell 3: 'zz' is not a number"),
              std::string::npos)
        << game.TextOf("Entry3Verdict");
    EXPECT_TRUE(SamePixels(*pictureOf(0)->GetImage(), *expected));
    EXPECT_TRUE(SamePixels(*pictureOf(2)->GetImage(), *expected));

    EXPECT_EQ(Style::Style(), Level::Enums::LevelStyle::Town);
    EXPECT_EQ(Skipmoor::Session::Instance().GetLevelId(), 42);
    ASSERT_NE(Skipmoor::CustomLevel::Current(), nullptr);
    EXPECT_EQ(Skipmoor::CustomLevel::Current()->Name, "being played");
    Skipmoor::CustomLevel::Clear();

    const fs::path kept = Library().Root() / ".pictures" / LevelPictures::FileName(files);
    ASSERT_TRUE(fs::is_regular_file(kept)) << "one picture for the three levels alike";
    const auto keptAt = fs::last_write_time(kept);
    game.Click("MyLevelsClose");
    game.Click("LevelsButton");
    EXPECT_EQ(shown(), 3) << "kept pictures show at once";
    EXPECT_EQ(fs::last_write_time(kept), keptAt) << "and are not drawn again";

    park.Set({park.Rows() - 4, 6}, K::Land);
    Library().Save("B", park);
    game.Click("MyLevelsClose");
    game.Click("LevelsButton");
    game.Frames(2);
    EXPECT_TRUE(SamePixels(*pictureOf(0)->GetImage(), *expected));
    EXPECT_FALSE(SamePixels(*pictureOf(1)->GetImage(), *expected)) << "B was saved again";
    EXPECT_TRUE(SamePixels(*pictureOf(1)->GetImage(),
                           *drawn({"B", ContentText(park), SettingsText(park), ""})));
    for (const std::string& name : names) Library().Delete(name);
    game.Click("MyLevelsClose");
    game.Click("LevelsButton");
    EXPECT_FALSE(fs::exists(kept)) << "the pictures of levels gone go too";
}

// "Random" is one look for a level wherever it shows: the editor's grid, a play, and its picture
// in My levels (which render-level draws alike).
TEST_F(LevelEditorTest, ARandomStyleLooksTheSameInTheEditorInPlayAndInItsPicture) {
    using Style = Level::LevelStyleHandler;
    ASSERT_EQ(Level().Settings().LevelStyle, Level::Enums::LevelStyle::None) << "Random";
    const Level::Enums::LevelStyle edited = Style::Style();
    const Skipmoor::CustomLevelFiles files{"R", ContentText(Level()), SettingsText(Level()), ""};
    {
        const Skipmoor::LevelPicture picture(Editor().BotSetup, files);
        EXPECT_EQ(Style::Style(), edited) << "in its picture";
    }
    Skipmoor::Session::Instance().PlayLevel(37);  // the level played last, say
    game.Click("PlayButton");
    game.Frames(2);
    ASSERT_EQ(game.World().ActiveSceneName(), "LevelHandler");
    EXPECT_EQ(Style::Style(), edited) << "in play";
}

TEST_F(LevelEditorTest, SignCaptionsAreTypedAndTheStyleGoesRound) {
    game.Click("Sign2Button");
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

TEST_F(LevelEditorTest, ACheckPastItsTimeLimitSaysItHasNotFinishedSearching) {
    // A wide level walled off in front of its flag: searching all of it takes many slices.
    LevelDocument level(30, 120);
    level.Fill({29, 0}, {29, 119}, K::Land);
    level.Fill({0, 116}, {28, 116}, K::Land);
    level.Set({28, 1}, K::Start);
    level.Set({28, 118}, K::Finish);
    BackgroundCheck check;
    const Skipmoor::CustomLevelFiles files{"walled", ContentText(level), SettingsText(level), ""};
    check.Start(files, {1, Skipmoor::INFINITY_LEVEL_SCENE, &Skipmoor::AddSimulationServices},
                {15, 100.0f, 20000}, 0.0);
    const std::optional<LevelVerdict> verdict = check.Poll();
    ASSERT_TRUE(verdict);
    EXPECT_FALSE(check.Running());
    EXPECT_TRUE(verdict->Error.empty()) << verdict->Error;
    EXPECT_TRUE(verdict->Unfinished);
    EXPECT_EQ(VerdictSummary(*verdict).rfind("not finished searching", 0), 0u)
        << VerdictSummary(*verdict);
    EXPECT_TRUE(ParseVerdictJson(VerdictJson(*verdict)).Unfinished);
}

// Small levels and what the bot must say of them, kept small so that a search of a few hundred
// segments has been everywhere the player can go. Cells are the editor's (from 0); the verdict
// counts from 1 as the level files do.
struct VerdictCase {
    const char* Name;
    int32_t Rows;
    int32_t Columns;
    // Adds to a level with ground along its last row, the start at column 1, the flag at the
    // next to last column.
    void (*Make)(LevelDocument& level);
    bool Finishable;
    // The places the verdict must name, and a cell the search must end beside (at most one
    // cell away, outside the walls).
    std::vector<std::pair<K, Cell>> Unreached;
    Cell EndNear;
    // What the editor's status line says of it.
    const char* Says;
};

void PrintTo(const VerdictCase& c, std::ostream* out) { *out << c.Name; }

LevelDocument Fixture(int32_t rows, int32_t columns, void (*make)(LevelDocument&)) {
    LevelDocument level(rows, columns);
    level.Fill({rows - 1, 0}, {rows - 1, columns - 1}, K::Land);
    level.Set({rows - 2, 1}, K::Start);
    level.Set({rows - 2, columns - 2}, K::Finish);
    make(level);
    return level;
}

void Fair(LevelDocument& level) { level.Set({5, 5}, K::Coin); }

// A column of land taller than the double jump in front of the flag.
void WalledFlag(LevelDocument& level) { level.Fill({0, 6}, {7, 6}, K::Land); }

// A money bag asked for, in a box of land a cell thick: the nearest the player gets is on top.
void BoxedGoal(LevelDocument& level) {
    level.Fill({5, 4}, {6, 6}, K::Land);
    level.Set({6, 5}, K::MoneyBag);
    level.SetGoal(K::MoneyBag, 1);
}

// A money bag asked for, far above the highest jump.
void HighGoal(LevelDocument& level) {
    level.Set({0, 5}, K::MoneyBag);
    level.SetGoal(K::MoneyBag, 1);
}

class VerdictTable : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(VerdictTable, NamesWhatCouldNotBeReachedAndWhereTheSearchEnded) {
    const VerdictCase& c = GetParam();
    GameHarness game;
    const LevelDocument level = Fixture(c.Rows, c.Columns, c.Make);
    const Skipmoor::CustomLevelFiles files{c.Name, ContentText(level), SettingsText(level), ""};
    const LevelVerdict verdict =
        CheckLevel(files, {1, Skipmoor::INFINITY_LEVEL_SCENE, &Skipmoor::AddSimulationServices},
                   {15, 100.0f, 600}, 60.0);
    ASSERT_TRUE(verdict.Error.empty()) << verdict.Error;
    ASSERT_EQ(verdict.Finishable, c.Finishable) << VerdictSummary(verdict);
    if (c.Finishable) {
        EXPECT_GT(verdict.RouteX.size(), 2u);
        EXPECT_TRUE(verdict.UnreachedTargets.empty());
        return;
    }
    EXPECT_TRUE(verdict.RouteX.empty());
    ASSERT_EQ(verdict.UnreachedTargets.size(), c.Unreached.size()) << verdict.Unreached;
    for (size_t i = 0; i < c.Unreached.size(); ++i) {
        const VerdictTarget& target = verdict.UnreachedTargets[i];
        EXPECT_EQ(target.Kind, Level::Enums::ToString(c.Unreached[i].first));
        EXPECT_EQ(target.Row, c.Unreached[i].second.Row + 1);
        EXPECT_EQ(target.Column, c.Unreached[i].second.Column + 1);
    }
    const Cell end{verdict.EndRow - 1, verdict.EndColumn - 1};
    EXPECT_LE(std::abs(end.Row - c.EndNear.Row), 1) << VerdictSummary(verdict);
    EXPECT_LE(std::abs(end.Column - c.EndNear.Column), 1) << VerdictSummary(verdict);
    EXPECT_NE(level.At(end), K::Land) << "the search cannot end inside a wall";
    EXPECT_NE(VerdictSummary(verdict).find(c.Says), std::string::npos) << VerdictSummary(verdict);
    EXPECT_EQ(ParseVerdictJson(VerdictJson(verdict)).UnreachedTargets.size(),
              verdict.UnreachedTargets.size());
}

// The player stands in row 6 of the eight-row levels (the ground is row 7) and in row 10 of the
// twelve-row one.
const VerdictCase VERDICT_CASES[] = {
    {"fair", 8, 12, Fair, true, {}, {}, ""},
    {"walled_flag",
     8,
     12,
     WalledFlag,
     false,
     {{K::Finish, {6, 10}}},
     {6, 5},
     "could not reach the goal flag at column 11, row 7; the search ended at column 6, row 7"},
    {"boxed_goal",
     8,
     9,
     BoxedGoal,
     false,
     {{K::MoneyBag, {6, 5}}},
     {4, 5},
     "could not reach the money bag at column 6, row 7;"},
    {"high_goal",
     12,
     9,
     HighGoal,
     false,
     {{K::MoneyBag, {0, 5}}},
     {5, 5},
     "could not reach the money bag at column 6, row 1;"},
};

INSTANTIATE_TEST_SUITE_P(LevelVerdict, VerdictTable, ::testing::ValuesIn(VERDICT_CASES),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(LevelEditorTest, TheVerdictOnAWalledOffFlagNamesItAndRingsWhereTheSearchEnded) {
    EditorSession::Current().Load(Fixture(8, 12, WalledFlag), "");
    game.Frames(1);
    game.Click("CheckButton");
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (Editor().Checking() && std::chrono::steady_clock::now() < until) game.Frames(1);
    const std::optional<LevelVerdict>& verdict = EditorSession::Current().verdict;
    ASSERT_TRUE(verdict);
    EXPECT_NE(Editor().Status().find("could not reach the goal flag at column 11, row 7; the "
                                     "search ended at column 6, row 7"),
              std::string::npos)
        << Editor().Status();
    const auto* status = game.Find("EditorStatus")->GetComponent<Engine::Text>();
    EXPECT_LE(status->PreferredSize().x, LevelEditorScene::STATUS_SIZE.x)
        << "the long verdict fits the status line: " << status->GetText();
    EXPECT_FALSE(Editor().Grid->RouteShown());
    const std::optional<Cell> ring = Editor().Grid->SearchEndShown();
    ASSERT_TRUE(ring);
    EXPECT_EQ(*ring, (Cell{verdict->EndRow - 1, verdict->EndColumn - 1}));
}

TEST_F(LevelEditorTest, AVerdictKeptByTheLastReleaseStillShowsAndOpensWithoutARing) {
    Library().Save("Old", StarterLevel());
    // As the last release wrote it: no unreached places, and of the search's end only its x.
    Library().SetVerdict(
        "Old",
        "{\"verdict\":\"not finishable\",\"finishable\":false,\"seconds\":3.50,\"segments\":"
        "12,\"budget_spent\":true,\"end_x\":6.400,\"unreached\":\"the goal flag\",\"error\":"
        "\"\",\"route_x\":[],\"route_y\":[]}");
    game.Click("LevelsButton");
    std::string shown = game.TextOf("Entry0Verdict");
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    EXPECT_EQ(shown,
              "not finishable: could not reach the goal flag; the search ended at column 6 (it ran "
              "out of tries)");
    game.Click("Entry0Open");
    game.Frames(1);
    const std::optional<LevelVerdict>& verdict = EditorSession::Current().verdict;
    ASSERT_TRUE(verdict);
    EXPECT_FALSE(verdict->EndCellKnown);
    EXPECT_TRUE(verdict->UnreachedTargets.empty());
    EXPECT_FALSE(Editor().Grid->SearchEndShown()) << "no ring where the end is not known";
    const LevelVerdict keptAgain = ParseVerdictJson(VerdictJson(*verdict));
    EXPECT_FALSE(keptAgain.EndCellKnown) << "saved again, the end is still of unknown place";
    EXPECT_EQ(VerdictSummary(keptAgain), VerdictSummary(*verdict));
}

// The pictures of My levels are built out of the player's sight: no scene is logged as opened,
// and a level that cannot be built is tried, and its error logged, once a run.
TEST_F(LevelEditorTest, MyLevelsBuildsItsPicturesQuietlyAndAnUnbuildableLevelOnce) {
    const Skipmoor::CustomLevelFiles good{"Good", ContentText(StarterLevel()),
                                          SettingsText(StarterLevel()), ""};
    const Skipmoor::CustomLevelFiles other{"Other", good.Content, good.Settings + " ", ""};
    Skipmoor::Attempts::AttemptSetup noLevelScene = Editor().BotSetup;
    noLevelScene.Scene = "Title";
    std::set<std::string> undrawable;
    Engine::LogCapture log;
    EXPECT_NE(LevelPictures(Library(), Editor().BotSetup, undrawable).Draw(good), nullptr);
    const LevelPictures failing(Library(), noLevelScene, undrawable);
    EXPECT_EQ(failing.Draw(other), nullptr);
    EXPECT_EQ(failing.Draw(other), nullptr);
    int cannotDraw = 0;
    for (const Engine::LogLine& line : log.Lines()) {
        EXPECT_FALSE(line.Text.starts_with("Opened scene")) << line.Text;
        cannotDraw += line.Text.starts_with("Cannot draw the level Other");
    }
    EXPECT_EQ(cannotDraw, 1) << "a level that cannot be built is tried once a run";
    EXPECT_EQ(undrawable, std::set<std::string>{LevelPictures::FileName(other)});
}

TEST_F(LevelEditorTest, TheToolCaptionsFitTheirButtons) {
    for (const char* tool : {"Pencil", "Rectangle", "Eraser"}) {
        const std::string name = std::string("Tool") + tool;
        const auto* caption = game.Find(name + "Caption")->GetComponent<Engine::Text>();
        EXPECT_LE(caption->PreferredSize().x, EditorPalette::TOOL_CAPTION_WIDTH)
            << caption->GetText();
    }
    const auto* style = game.Find("StyleButtonCaption")->GetComponent<Engine::Text>();
    std::set<std::string> shown;
    for (int click = 0; click < static_cast<int>(Level::Enums::LevelStyle::Last); ++click) {
        game.Click("StyleButton");
        shown.insert(style->GetText());
        EXPECT_LE(style->PreferredSize().x, EditorPalette::STYLE_CAPTION_WIDTH) << style->GetText();
    }
    EXPECT_EQ(shown.size(), static_cast<size_t>(Level::Enums::LevelStyle::Last))
        << "the caption follows the style";
}

}  // namespace
