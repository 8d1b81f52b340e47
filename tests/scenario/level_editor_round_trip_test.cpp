// The level editor left for a play and come back to, as the soak found it wanting: "My levels"
// shown again after a play, the goal items of a made level that sets no goal for them, and
// "My levels" worked while the bot's check searches.
#include <gtest/gtest.h>

#include <chrono>

#include "editor/editor_session.h"
#include "editor/level_editor_scene.h"
#include "editor/level_library.h"
#include "editor/level_verdict.h"
#include "engine/util/log.h"
#include "gameplay/level_handler_scene.h"
#include "support/editor_pointer.h"
#include "support/game_harness.h"
#include "support/key_called.h"

namespace {

using Skipmoor::Editor::EditorSession;
using Skipmoor::Editor::LevelLibrary;
using State = Skipmoor::LevelHandlerScene::GameState;

struct LevelEditorRoundTripTest : ::testing::Test {
    LevelEditorRoundTripTest() { EditorSession::Reset(); }
    LevelLibrary Library() { return LevelLibrary(game.DataFolder() / "levels"); }
    std::string Scene() { return game.World().ActiveSceneName(); }

    GameHarness game;
};

// Back from a level played from "My levels", the list shows again, and a click on the toolbar
// at that moment may open the name field over it (the soak took this for a first Escape that
// the list ignored). Escape closes them top first, one a press, and leaves the editor open.
TEST_F(LevelEditorRoundTripTest, BackFromAPlayEscapeClosesMyLevelsAndWhatStandsOverIt) {
    Library().Save("Alpha", Skipmoor::Editor::StarterLevel());
    game.Open("LevelEditor");
    game.Click("LevelsButton");
    game.Click("Entry0Play");
    game.Frames(2);
    ASSERT_EQ(Scene(), "LevelHandler");
    game.Seconds(2.0);
    game.Click("PauseButton");
    game.Click("QuitButton");
    game.Frames(2);
    ASSERT_EQ(Scene(), "LevelEditor");
    ASSERT_NE(game.Find("MyLevels"), nullptr) << "the list shows again";
    game.Click("SaveButton");
    ASSERT_NE(game.Find("TextEntry"), nullptr);
    game.Tap(KeyCalled("Escape"));
    EXPECT_EQ(game.Find("TextEntry"), nullptr) << "the first Escape closes the name field";
    EXPECT_NE(game.Find("MyLevels"), nullptr);
    game.Tap(KeyCalled("Escape"));
    EXPECT_EQ(game.Find("MyLevels"), nullptr) << "the second the list";
    EXPECT_EQ(Scene(), "LevelEditor");
}

// A made level may hold goal items it sets no goal for: one picked up in play is an info line
// naming the level, not an error.
TEST_F(LevelEditorRoundTripTest, AGoalItemAMadeLevelSetsNoGoalForIsNoError) {
    game.Open("LevelEditor");
    const int32_t ground = EditorSession::Current().Level().Rows() - 1;
    game.Click("ToolMoneyBag");
    DragOverCells(game, {ground - 1, 4}, {ground - 1, 4});
    game.Click("PlayButton");
    game.Frames(2);
    ASSERT_EQ(Scene(), "LevelHandler");
    auto* play = game.World().FindObjectOfType<Skipmoor::LevelHandlerScene>();
    game.Seconds(2.0);
    Engine::LogCapture log;
    Engine::Input::State().Press(KeyCalled("Right"));
    for (int i = 0; i < 60 * 15 && play->GetGameState() != State::Win; ++i) game.Frames(1);
    Engine::Input::State().Release(KeyCalled("Right"));
    ASSERT_EQ(play->GetGameState(), State::Win);
    int told = 0;
    for (const Engine::LogLine& line : log.Lines()) {
        EXPECT_NE(line.Level, Engine::LogLevel::Error) << line.Text;
        told += line.Text.find("has no goal for the collected MoneyBag") != std::string::npos;
    }
    EXPECT_EQ(told, 1);
}

// While the bot's check searches, the game is still the game's: "My levels" answers Escape, and
// a level played from it opens in play (the scene change once went to the check's own world,
// whose level then vanished under the search).
TEST_F(LevelEditorRoundTripTest, WhileTheCheckSearchesMyLevelsAnswersEscapeAndPlays) {
    using Skipmoor::Editor::LevelDocument;
    using K = Level::Enums::LevelItemType;
    // A wide level walled off in front of its flag, with a row of coins that the tries pick up:
    // searching it takes many frames.
    LevelDocument walled(30, 120);
    walled.Fill({29, 0}, {29, 119}, K::Land);
    walled.Fill({0, 116}, {28, 116}, K::Land);
    walled.Fill({27, 3}, {27, 114}, K::Coin);
    walled.Set({28, 1}, K::Start);
    walled.Set({28, 118}, K::Finish);
    Library().Save("Alpha", Skipmoor::Editor::StarterLevel());
    Library().Save("Walled", walled);
    game.Open("LevelEditor");
    game.Click("LevelsButton");
    game.Click("Entry1Open");
    Engine::LogCapture log;
    game.Click("CheckButton");
    auto& editor = *game.World().FindObjectOfType<Skipmoor::Editor::LevelEditorScene>();
    ASSERT_TRUE(editor.Checking());
    game.Click("LevelsButton");
    game.Tap(KeyCalled("Escape"));
    EXPECT_EQ(game.Find("MyLevels"), nullptr) << "Escape closes the list";
    EXPECT_TRUE(editor.Checking());
    game.Click("LevelsButton");
    game.Click("Entry0Play");
    game.Frames(2);
    EXPECT_EQ(Scene(), "LevelHandler");
    for (const Engine::LogLine& line : log.Lines())
        EXPECT_NE(line.Level, Engine::LogLevel::Error) << line.Text;
}

// The level of 11 rows and 25 columns whose check failed in the soak ("the player has left the
// level scene"): the search itself was sound, and check-level found it finishable; a level
// played from "My levels" while it searched had opened in the search's world.
constexpr const char* PAINTED_LEVEL =
    "0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0\n"
    "0;9;9;9;9;9;9;207;9;9;9;9;9;9;9;9;9;9;9;9;10;10;10;10;0\n"
    "0;9;9;9;9;9;9;207;9;9;9;9;9;9;9;9;9;6;9;9;9;9;9;10;0\n"
    "5;5;9;9;9;9;9;9;9;9;9;9;9;9;2;9;9;6;6;9;9;9;9;88;0\n"
    "5;5;9;9;9;9;9;207;207;207;88;6;6;5;6;6;6;9;9;9;208;88;88;88;0\n"
    "0;9;9;9;9;9;206;206;9;207;207;207;5;9;5;5;5;9;9;208;208;9;9;9;0\n"
    "0;9;9;0;9;9;206;206;207;0;0;9;9;9;9;201;9;9;9;9;208;208;9;204;0\n"
    "0;66;9;0;0;0;0;0;0;9;9;9;9;206;206;206;206;201;9;88;88;88;101;204;0\n"
    "0;0;206;206;206;0;0;0;0;0;0;206;206;0;0;0;7;201;201;6;206;6;2;204;0\n"
    "0;0;5;5;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;101;101;0;207;0\n"
    "0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0\n";

// The editor's check of it gives check-level's verdict, with no error line.
TEST_F(LevelEditorRoundTripTest, TheCheckOfAPaintedLevelGivesItsVerdictWithoutAnError) {
    Library().SaveTexts("Painted", PAINTED_LEVEL,
                        R"({"LevelStyle": 0, "TableCaptions": [""], "LevelGoals": []})");
    game.Open("LevelEditor");
    game.Click("LevelsButton");
    game.Click("Entry0Open");
    Engine::LogCapture log;
    game.Click("CheckButton");
    auto& editor = *game.World().FindObjectOfType<Skipmoor::Editor::LevelEditorScene>();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (editor.Checking() && std::chrono::steady_clock::now() < until) game.Frames(1);
    for (const Engine::LogLine& line : log.Lines())
        EXPECT_NE(line.Level, Engine::LogLevel::Error) << line.Text;
    const std::optional<Skipmoor::Editor::LevelVerdict>& verdict = EditorSession::Current().verdict;
    ASSERT_TRUE(verdict);
    EXPECT_TRUE(verdict->Finishable) << Skipmoor::Editor::VerdictSummary(*verdict);
}

}  // namespace
