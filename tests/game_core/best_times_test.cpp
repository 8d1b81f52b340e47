// A level's best time is kept only when beaten, carries its assist mark with it, lasts over a
// restart of the store, and a damaged record reads as no time.
#include "game_core/best_times.h"

#include <gtest/gtest.h>

#include "engine/util/settings_store.h"
#include "engine/util/temporary_folder.h"

using namespace Skipmoor;

namespace {

struct BestTimesTest : ::testing::Test {
    BestTimesTest() { Engine::Settings::Open(Path()); }
    ~BestTimesTest() override { Engine::Settings::Close(); }
    std::filesystem::path Path() const { return folder.Path() / "settings"; }
    Engine::TemporaryFolder folder;
};

TEST_F(BestTimesTest, OnlyAFasterTimeReplacesTheBestAndKeepsItsOwnAssistMark) {
    struct Case {
        BestTime Offered;
        bool Kept;
        BestTime Best;
    };
    const Case cases[] = {
        {{600, true}, true, {600, true}},    // the first win
        {{700, false}, false, {600, true}},  // slower
        {{600, false}, false, {600, true}},  // as fast: the older record stays
        {{599, false}, true, {599, false}},  // faster, and without the assist
        {{0, false}, false, {599, false}},   // no time at all
        {{-5, true}, false, {599, false}},
        {{BestTimes::MAX_STEPS + 1, false}, false, {599, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BestTimes::Offer("3", c.Offered), c.Kept) << c.Offered.Steps;
        EXPECT_EQ(BestTimes::Of("3"), c.Best) << c.Offered.Steps;
    }
    EXPECT_EQ(BestTimes::Of("4"), std::nullopt) << "another level has none";
}

TEST_F(BestTimesTest, TimesLastOverAReopenedStore) {
    BestTimes::Offer("made_0123", {BestTimes::MAX_STEPS, true});
    BestTimes::StoreBotSteps("made_0123", 431);
    Engine::Settings::Close();
    Engine::Settings::Open(Path());
    EXPECT_EQ(BestTimes::Of("made_0123"), (BestTime{BestTimes::MAX_STEPS, true}));
    EXPECT_EQ(BestTimes::BotSteps("made_0123"), 431);
}

TEST_F(BestTimesTest, ADamagedRecordIsNoTimeAndABetterWinReplacesIt) {
    // 1 would be no steps at all, made with an assist.
    for (const int32_t stored : {0, 1, -8, INT32_MAX}) {
        Engine::Settings::SetInt("best_time_9", stored);
        EXPECT_EQ(BestTimes::Of("9"), std::nullopt) << stored;
    }
    for (const int32_t stored : {0, -8, INT32_MAX}) {
        Engine::Settings::SetInt("bot_time_9", stored);
        EXPECT_EQ(BestTimes::BotSteps("9"), std::nullopt) << stored;
    }
    EXPECT_TRUE(BestTimes::Offer("9", {1200, false}));
    EXPECT_EQ(BestTimes::Of("9"), (BestTime{1200, false}));
}

}  // namespace
