// The level editor left for a play and come back to, as the soak found it wanting: "My levels"
// shown again after a play, and the goal items of a made level that sets no goal for them.
#include <gtest/gtest.h>

#include "editor/editor_session.h"
#include "editor/level_library.h"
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

}  // namespace
