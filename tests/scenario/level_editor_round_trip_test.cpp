// The level editor left for a play and come back to, as the soak found it wanting: the goal
// items of a made level that sets no goal for them.
#include <gtest/gtest.h>

#include "editor/editor_session.h"
#include "engine/util/log.h"
#include "gameplay/level_handler_scene.h"
#include "support/editor_pointer.h"
#include "support/game_harness.h"
#include "support/key_called.h"

namespace {

using Skipmoor::Editor::EditorSession;
using State = Skipmoor::LevelHandlerScene::GameState;

struct LevelEditorRoundTripTest : ::testing::Test {
    LevelEditorRoundTripTest() { EditorSession::Reset(); }
    std::string Scene() { return game.World().ActiveSceneName(); }

    GameHarness game;
};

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
