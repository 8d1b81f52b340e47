// A level's time is counted in steps of the world, kept as its best over a restart of the game,
// replaced only by a faster win, and shown on the win screen and the level select with the bot's
// time beside it; the best run is kept as a ghost that the next attempts race, and a ghost file
// that cannot be read is set aside without breaking the level.
#include "game_core/best_times.h"
#include <fstream>
#include <iterator>

#include "engine/util/log.h"
#include "engine/util/settings_store.h"
#include "flow/level_select_scene.h"
#include "game_core/stored_keys.h"
#include "game_ui/fitted_text.h"
#include "game_ui/game_utils.h"
#include "level_attempt/ghost_run.h"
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
    std::filesystem::path GhostFile() const { return game.DataFolder() / "ghosts" / "1.ghost"; }
    Attempts::GhostRun StoredGhost() const {
        std::ifstream in(GhostFile(), std::ios::binary);
        return Attempts::GhostRun::Decode(
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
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

TEST_F(BestTimesTest, ASlowedWorldCountsItsOwnStepsAndMarksTheTimeAsAssistedWhereItIsShown) {
    StoredKeys::WriteOption(StoredKeys::GAME_SPEED, 60);
    StoredKeys::WriteOption(StoredKeys::SHOW_TIMER, 1);
    Visit(1);
    ASSERT_TRUE(RunUntil(State::Playing));
    game.Frames(50);
    EXPECT_EQ(game.TextOf("StepsValue"), GameUtils::StepsFormat(Controller().Steps()));
    EXPECT_NEAR(Controller().Steps(), 30, 1) << "50 frames at 60 % of the pace";
    ASSERT_TRUE(HoldUntil(KeyCalled("Right"), State::Win));
    const int32_t steps = Controller().Steps();
    EXPECT_EQ(BestTimes::Of("1"), (BestTime{steps, true}));
    EXPECT_EQ(game.TextOf("BestValue"), "New best time, made with an assist!");
    game.Open("LevelSelect");
    const LevelSelectScene& select = *game.World().FindObjectOfType<LevelSelectScene>();
    EXPECT_EQ(UiKit::TextAsSet(*select.LevelSlots[0]->TimeLabel),
              GameUtils::StepsFormat(steps) + " with an assist");

    // A slower win after a restart keeps the marked best, and says so.
    StoredKeys::WriteOption(StoredKeys::GAME_SPEED, 100);
    Restart();
    Visit(1);
    ASSERT_TRUE(RunUntil(State::Playing));
    game.Frames(120);
    ASSERT_TRUE(HoldUntil(KeyCalled("Right"), State::Win));
    EXPECT_EQ(game.TextOf("BestValue"),
              "Best time: " + GameUtils::StepsFormat(steps) + ", made with an assist");
}

TEST_F(BestTimesTest, TheBestRunIsKeptAsAGhostThatTheNextAttemptsRaceStepForStep) {
    const int32_t first = Win(30);
    const Attempts::GhostRun ghost = StoredGhost();
    ASSERT_EQ(ghost.Frames.size(), static_cast<size_t>(first));
    EXPECT_LT(ghost.Frames.front().X + 1.0f, ghost.Frames.back().X) << "it ran to the flag";

    Restart();
    Visit(1);
    ASSERT_TRUE(RunUntil(State::Playing));
    game.Frames(40);
    const Engine::SceneObject* figure = game.Find("Ghost");
    ASSERT_NE(figure, nullptr);
    const Attempts::GhostFrame& now = ghost.Frames[Controller().Steps() - 1];
    EXPECT_FLOAT_EQ(figure->Position().x, now.X);
    EXPECT_FLOAT_EQ(figure->Position().y, now.Y);
    EXPECT_TRUE(HoldUntil(KeyCalled("Right"), State::Win));
    EXPECT_EQ(StoredGhost(), ghost) << "a slower run keeps the ghost of the best";
    game.Click("GoalQuitButton");

    StoredKeys::WriteOption(StoredKeys::SHOW_GHOST, 0);
    Visit(1);
    ASSERT_TRUE(RunUntil(State::Playing));
    EXPECT_EQ(game.Find("Ghost"), nullptr) << "switched off";
}

TEST_F(BestTimesTest, AnUnreadableGhostIsSetAsideWithOneLineAndTheLevelPlaysWithoutIt) {
    std::filesystem::create_directories(GhostFile().parent_path());
    std::ofstream(GhostFile(), std::ios::binary) << "SKG\x01 not a ghost at all";
    Engine::LogCapture log;
    Visit(1);
    ASSERT_TRUE(RunUntil(State::Playing));
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("1.ghost is unreadable")) << "the line names the file";
    EXPECT_EQ(game.Find("Ghost"), nullptr);
    EXPECT_TRUE(std::filesystem::exists(GhostFile().string() + ".unreadable"));

    ASSERT_TRUE(HoldUntil(KeyCalled("Right"), State::Win));
    EXPECT_EQ(StoredGhost().Frames.size(), static_cast<size_t>(Controller().Steps()))
        << "the win keeps a new ghost";
}

}  // namespace
