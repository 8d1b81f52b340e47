// The bot's search on two tiny levels (support/tiny_levels.h): a fair one with a coin beside the
// start, and one walled off in front of its flag. What a search finds must replay on
// a level built afresh; what it cannot find it must have looked for everywhere.
#include <gtest/gtest.h>

#include <chrono>

#include "playtest/playtest_search.h"
#include "support/tiny_levels.h"

namespace {

using namespace Skipmoor::Playtest;
using namespace TinyLevels;
using Skipmoor::Attempts::AttemptEnd;
using Skipmoor::Attempts::LevelAttempt;

using PlaytestSearchTest = TinyLevels::Test;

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

TEST_F(PlaytestSearchTest, ATimeLimitTooLongForAPlanIsRefused) {
    Use(Fair());
    EXPECT_THROW(RouteSearch(SETUP, {1, 1000.0f, 100}), std::invalid_argument);
}

}  // namespace
