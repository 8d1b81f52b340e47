// The bot's search on two tiny levels made in the editor's vocabulary: a fair one with a coin
// beside the start, and one walled off in front of its flag. What a search finds must replay on
// a level built afresh; what it cannot find it must have looked for everywhere.
#include <gtest/gtest.h>

#include <chrono>

#include "editor/level_document.h"
#include "editor/level_file_texts.h"
#include "flow/custom_level.h"
#include "level_picture/level_picture.h"
#include "playtest/playtest_search.h"
#include "scenes/game_services.h"
#include "scenes/infinity_level.h"
#include "support/game_harness.h"

namespace {

using namespace Skipmoor::Playtest;
using Skipmoor::Attempts::AttemptEnd;
using Skipmoor::Attempts::LevelAttempt;
using Skipmoor::Editor::Cell;
using Skipmoor::Editor::LevelDocument;
using K = Level::Enums::LevelItemType;

const Skipmoor::Attempts::AttemptSetup SETUP{1, Skipmoor::INFINITY_LEVEL_SCENE,
                                             &Skipmoor::AddSimulationServices, false};

// Ground along the last of 10 rows, the start at column 1, a coin beside it, the flag at
// column 9.
LevelDocument Fair() {
    LevelDocument level(10, 11);
    level.Fill({9, 0}, {9, 10}, K::Land);
    level.Set({8, 1}, K::Start);
    level.Set({8, 2}, K::Coin);
    level.Set({8, 9}, K::Finish);
    return level;
}

// The same with a column of land from the top down to the ground in front of the flag.
LevelDocument Walled() {
    LevelDocument level = Fair();
    level.Fill({0, 6}, {8, 6}, K::Land);
    return level;
}

class PlaytestSearchTest : public ::testing::Test {
protected:
    void Use(const LevelDocument& level) {
        Skipmoor::CustomLevel::Set({"tiny", Skipmoor::Editor::ContentText(level),
                                    Skipmoor::Editor::SettingsText(level), ""});
    }
    void TearDown() override { Skipmoor::CustomLevel::Clear(); }

    GameHarness game;
};

TEST_F(PlaytestSearchTest, ARouteFoundReplaysToTheFlagOnAFreshBuild) {
    Use(Fair());
    SearchResult route;
    {
        RouteSearch search(SETUP, {});
        search.Finish();
        EXPECT_TRUE(search.Over());
        route = search.Result();
    }
    ASSERT_TRUE(route.Found);
    EXPECT_EQ(route.Places.size(), route.Plan.size() + 1);
    EXPECT_EQ(route.RouteCoins, 1) << "the coin lies on the way";

    LevelAttempt replay(SETUP);
    for (Move move : route.Plan) PlayMove(replay, move, SearchSettings{}.SegmentFrames);
    EXPECT_EQ(replay.State().End, AttemptEnd::Completed);
    EXPECT_EQ(replay.State().Frames, route.RouteFrames);
}

TEST_F(PlaytestSearchTest, AWalledFlagIsSearchedEverywhereAndNotReached) {
    Use(Walled());
    RouteSearch search(SETUP, {});
    search.Finish();
    const SearchResult& route = search.Result();
    EXPECT_FALSE(route.Found);
    EXPECT_FALSE(route.BudgetSpent) << "a tiny level is searched to its end";
    EXPECT_TRUE(route.Plan.empty());
    ASSERT_EQ(route.Approaches.size(), 1u) << "the flag, and no goal item";
    EXPECT_FALSE(route.Approaches[0].Reached);
    EXPECT_LT(route.FarthestX, search.Layout().Flags[0].x);
}

TEST_F(PlaytestSearchTest, SlicesOfASearchAddUpToTheWholeSearch) {
    Use(Walled());
    int64_t segments = 0;
    {
        RouteSearch whole(SETUP, {});
        whole.Finish();
        segments = whole.Result().Segments;
    }
    RouteSearch sliced(SETUP, {});
    int slices = 0;
    while (!sliced.Advance(std::chrono::steady_clock::duration::zero())) ++slices;
    EXPECT_GT(slices, 10) << "a zero slice still plays one segment";
    EXPECT_EQ(sliced.Result().Segments, segments);
    EXPECT_FALSE(sliced.Result().Found);
}

TEST_F(PlaytestSearchTest, ASegmentBudgetEndsTheSearchAndSaysSo) {
    Use(Walled());
    RouteSearch search(SETUP, {15, 100.0f, 20});
    search.Finish();
    EXPECT_TRUE(search.Result().BudgetSpent);
    EXPECT_EQ(search.Result().Segments, 20);
}

TEST_F(PlaytestSearchTest, AMomentPutBackBringsBackTheCoinTakenSince) {
    Use(Fair());
    LevelAttempt attempt(SETUP);
    const Skipmoor::Attempts::AttemptSnapshot start = attempt.Save();
    PlayMove(attempt, Move::Right, 30);
    ASSERT_EQ(attempt.State().Coins, 1);
    const Engine::Vec2 after = attempt.State().Player;

    attempt.Restore(start);
    EXPECT_EQ(attempt.State().Coins, 0);
    EXPECT_EQ(attempt.Rebuilds(), 1) << "the coin comes back with a fresh build";
    PlayMove(attempt, Move::Right, 30);
    EXPECT_EQ(attempt.State().Coins, 1) << "the coin is there to be taken again";
    EXPECT_NEAR(attempt.State().Player.x, after.x, 1e-3f);

    const Skipmoor::Attempts::AttemptSnapshot taken = attempt.Save();
    PlayMove(attempt, Move::Left, 30);
    attempt.Restore(taken);
    EXPECT_EQ(attempt.Rebuilds(), 1) << "nothing taken since: put back in place";
    EXPECT_EQ(attempt.State().Player, taken.State.Player);
}

TEST_F(PlaytestSearchTest, ALevelBuiltBesideAnAttemptDoesNotSpeakForIt) {
    // The editor draws pictures of levels while its check waits for its next slice: the coin the
    // picture's player starts in is taken in the picture's world, not in the attempt's.
    Use(Fair());
    LevelAttempt attempt(SETUP);
    LevelDocument coinAtStart = Fair();
    coinAtStart.Set({7, 1}, K::Coin);
    {
        const Skipmoor::LevelPicture picture(
            SETUP, Skipmoor::CustomLevelFiles{"coin", Skipmoor::Editor::ContentText(coinAtStart),
                                              Skipmoor::Editor::SettingsText(coinAtStart), ""});
    }
    attempt.Frame({});
    EXPECT_EQ(attempt.State().Coins, 0);
}

TEST_F(PlaytestSearchTest, ATimeLimitTooLongForAPlanIsRefused) {
    Use(Fair());
    EXPECT_THROW(RouteSearch(SETUP, {1, 1000.0f, 100}), std::invalid_argument);
}

}  // namespace
