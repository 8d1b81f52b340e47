// A level's time is counted in steps of the world, kept as its best over a restart of the game,
// replaced only by a faster win, and shown on the win screen and the level select with the bot's
// time beside it.
#include "game_core/best_times.h"
#include "engine/util/settings_store.h"
#include "flow/level_select_scene.h"
#include "game_core/stored_keys.h"
#include "game_ui/game_utils.h"
#include "scenario/gameplay_fixture.h"
#include "support/key_called.h"

using namespace Skipmoor;

namespace {

// Start, a coin and the flag.
constexpr const char* COIN_THEN_FLAG = "0;66;0;5;0;0;88;0;0;0";

struct BestTimesTest : GameplayFixture {
    BestTimesTest() { WriteLevel(1, COIN_THEN_FLAG); }
    // Plays level 1 to the flag after standing still for some frames; the steps of the win.
    int32_t Win(int idleFrames) {
        Visit(1);
        EXPECT_TRUE(RunUntil(State::Playing));
        game.Frames(idleFrames);
        EXPECT_TRUE(HoldUntil(KeyCalled("Right"), State::Win));
        return Controller().Steps();
    }
    // The program starts again over the same settings file, and reads this test's levels.
    void Restart() {
        game.Restart();
        Engine::Resources::SetRoot(assets.Path());
    }
};

TEST_F(BestTimesTest, ABestTimeLastsOverARestartAndOnlyAFasterWinReplacesIt) {
    const int32_t first = Win(30);
    EXPECT_GT(first, 30);
    EXPECT_EQ(game.TextOf("RunTimeValue"), GameUtils::StepsFormat(first));
    EXPECT_EQ(game.TextOf("BestValue"), "New best time!");
    EXPECT_EQ(game.TextOf("BotValue"), "") << "the bot has not played it";

    BestTimes::StoreBotSteps("1", 100);
    Restart();
    const int32_t slower = Win(60);
    EXPECT_EQ(slower, first + 30);
    EXPECT_EQ(game.TextOf("BestValue"), "Best time: " + GameUtils::StepsFormat(first));
    EXPECT_EQ(game.TextOf("BotValue"), "The bot's time: 0:01.66");
    EXPECT_EQ(BestTimes::Of("1"), (BestTime{first, false}));

    Restart();
    EXPECT_EQ(Win(0), first - 30);
    EXPECT_EQ(game.TextOf("BestValue"), "New best time!");
    game.Open("LevelSelect");
    const LevelSelectScene& select = *game.World().FindObjectOfType<LevelSelectScene>();
    EXPECT_EQ(select.LevelSlots[0]->TimeLabel->GetText(),
              GameUtils::StepsFormat(first - 30) + "\nBot: 0:01.66");
    EXPECT_EQ(select.LevelSlots[1]->TimeLabel->GetText(), "") << "level 2 is not won";
}

TEST_F(BestTimesTest, ASlowedWorldCountsItsOwnStepsAndMarksTheTimeAsAssisted) {
    StoredKeys::WriteOption(StoredKeys::GAME_SPEED, 60);
    StoredKeys::WriteOption(StoredKeys::SHOW_TIMER, 1);
    Visit(1);
    ASSERT_TRUE(RunUntil(State::Playing));
    game.Frames(50);
    EXPECT_EQ(game.TextOf("StepsValue"), GameUtils::StepsFormat(Controller().Steps()));
    EXPECT_NEAR(Controller().Steps(), 30, 1) << "50 frames at 60 % of the pace";
    ASSERT_TRUE(HoldUntil(KeyCalled("Right"), State::Win));
    EXPECT_EQ(BestTimes::Of("1"), (BestTime{Controller().Steps(), true}));
}

}  // namespace
