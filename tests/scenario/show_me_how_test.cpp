// "Show me how": offered after three deaths and on the pause menu, it runs the bot's route to
// the flag as a see-through figure while the level stands still, changes nothing stored but the
// bot's time, and says so when the bot finds no way.
#include <algorithm>
#include <filesystem>

#include "entities/interactive_goal_flag_controller.h"
#include "entities/player_controller.h"
#include "game_core/best_times.h"
#include "game_core/stored_keys.h"
#include "scenario/gameplay_fixture.h"
#include "support/key_called.h"

using namespace Skipmoor;

namespace {

// Start, spikes to jump and the flag.
constexpr const char* SPIKES_THEN_FLAG = "0;66;0;0;2;0;0;0;88;0;0;0";
// Start, and no flag at all.
constexpr const char* NO_FLAG = "0;66;0;0;0;0";

struct ShowMeHowTest : GameplayFixture {
    bool Shown(const std::string& name) { return game.Find(name) != nullptr; }
    Engine::Vec3 PlayerAt() {
        return game.World().FindObjectOfType<PlayerController>()->Owner().Position();
    }
    float FlagX() {
        return game.World().FindObjectOfType<InteractiveGoalFlagController>()->Owner().Position().x;
    }
    // Runs frames while the panel is up; the farthest right the figure got.
    float WatchToTheEnd() {
        float farthest = -1.0e9f;
        for (int i = 0; i < 60 * 60 && Shown("ShowMeHowPanel"); ++i) {
            game.Frames(1);
            if (const Engine::SceneObject* figure = game.Find("ShowMeHowFigure"))
                farthest = std::max(farthest, figure->Position().x);
        }
        return farthest;
    }
};

TEST_F(ShowMeHowTest, ThreeDeathsOfferItAndItRunsTheBotsRouteToTheFlagWithTheLevelUntouched) {
    WriteLevel(1, SPIKES_THEN_FLAG);
    Visit(1);
    for (int death = 0; death < LevelHandlerScene::SHOW_ME_HOW_DEATHS; ++death) {
        ASSERT_TRUE(RunUntil(State::Playing));
        EXPECT_FALSE(Shown("ShowMeHowHudButton"));
        ASSERT_TRUE(HoldUntil(KeyCalled("Right"), State::Lose));
    }
    ASSERT_TRUE(RunUntil(State::Playing));
    ASSERT_TRUE(Shown("ShowMeHowHudButton"));
    const Engine::Vec3 before = PlayerAt();
    const int32_t progress = StoredKeys::Read(StoredKeys::CURRENT_PROGRESS);

    game.Click("ShowMeHowHudButton");
    EXPECT_EQ(Controller().GetGameState(), State::Paused);
    EXPECT_FALSE(Shown("PauseMenu"));
    const float flagX =
        game.World().FindObjectOfType<InteractiveGoalFlagController>()->Owner().Position().x;
    EXPECT_GT(WatchToTheEnd(), flagX - 1.28f) << "the figure came within a cell of the flag";
    EXPECT_FALSE(Shown("ShowMeHowFigure"));
    EXPECT_TRUE(Shown("PauseMenu"));
    EXPECT_EQ(Controller().GetGameState(), State::Paused);
    EXPECT_EQ(PlayerAt().x, before.x);
    EXPECT_EQ(PlayerAt().y, before.y);
    EXPECT_EQ(Controller().Lives(), 1);
    EXPECT_EQ(StoredKeys::Read(StoredKeys::CURRENT_PROGRESS), progress);
    EXPECT_EQ(BestTimes::Of("1"), std::nullopt);
    EXPECT_GT(BestTimes::BotSteps("1").value_or(0), 0);

    game.Click("PlayButton");
    InteractiveGoalFlagController::StartInteractionEvent.Invoke();
    game.Frames(1);
    EXPECT_EQ(Controller().GetGameState(), State::Win);
    EXPECT_EQ(StoredKeys::Read(StoredKeys::CURRENT_PROGRESS), 2) << "by the player's own win";
}

TEST_F(ShowMeHowTest, TheFirstAuthoredLevelIsShownFromThePauseMenuToItsFlag) {
    for (const char* file : {"LevelContent1.txt", "LevelSettings1.txt"})
        std::filesystem::copy_file(std::filesystem::path(SKIPMOOR_ASSET_DIR) / "Levels" / file,
                                   assets.Path() / "Levels" / file);
    Visit(1);
    ASSERT_TRUE(RunUntil(State::Playing));
    game.Tap(KeyCalled("Escape"));
    game.Click("ShowMeHowButton");
    EXPECT_GT(WatchToTheEnd(), FlagX() - 1.28f);
    EXPECT_TRUE(Shown("PauseMenu"));
    EXPECT_GT(BestTimes::BotSteps("1").value_or(0), 60 * 5) << "level 1 takes the bot seconds";
}

TEST_F(ShowMeHowTest, ALevelWithoutAWaySaysSoAndEscapeCancelsAtOnce) {
    WriteLevel(1, NO_FLAG);
    Visit(1);
    ASSERT_TRUE(RunUntil(State::Playing));
    game.Tap(KeyCalled("Escape"));
    game.Click("ShowMeHowButton");
    ASSERT_TRUE(Shown("ShowMeHowPanel"));
    game.Tap(KeyCalled("Escape"));
    EXPECT_FALSE(Shown("ShowMeHowPanel"));
    EXPECT_TRUE(Shown("PauseMenu"));

    game.Click("ShowMeHowButton");
    // The search has slices of wall time, so a slow build needs more frames for the same search:
    // the bound is far beyond it, and the search's own 30 s limit ends it first.
    for (int i = 0;
         i < 60 * 600 && game.TextOf("ShowMeHowMessage").find("found no way") == std::string::npos;
         ++i)
        game.Frames(1);
    // The strip breaks a long message into lines.
    std::string message = game.TextOf("ShowMeHowMessage");
    std::replace(message.begin(), message.end(), '\n', ' ');
    EXPECT_EQ(message, "The bot found no way to the flag in this level.");
    EXPECT_FALSE(Shown("ShowMeHowFigure"));
    game.Click("ShowMeHowCancel");
    EXPECT_FALSE(Shown("ShowMeHowPanel"));
    EXPECT_TRUE(Shown("PauseMenu"));
    EXPECT_EQ(BestTimes::BotSteps("1"), std::nullopt);
}

}  // namespace
