// A level attempt saved and put back: what the search of the playtest bot stands on. A moment
// put back plays on as the same moment played straight through, pieces taken since come back,
// and another level built beside the attempt leaves it alone.
#include <gtest/gtest.h>

#include <vector>

#include "level_picture/level_picture.h"
#include "support/tiny_levels.h"

namespace {

using namespace TinyLevels;
using Skipmoor::Attempts::AttemptSnapshot;
using Skipmoor::Attempts::Controls;
using Skipmoor::Attempts::LevelAttempt;

using LevelAttemptTest = TinyLevels::Test;

void Play(LevelAttempt& attempt, Controls controls, int frames) {
    for (int frame = 0; frame < frames; ++frame) attempt.Frame(controls);
}

// An enemy pacing between two blocks near the start, so close that it reaches the next before
// its pause after a turn is over.
LevelDocument Pacing() {
    LevelDocument level(10, 16);
    level.Fill({9, 0}, {9, 15}, K::Land);
    level.Set({8, 1}, K::Start);
    level.Set({8, 6}, K::Land);
    level.Set({8, 7}, K::Enemy);
    level.Set({8, 9}, K::Land);
    level.Set({8, 14}, K::Finish);
    return level;
}

std::vector<Engine::BodyMotion> MotionsAfterEachSegment(LevelAttempt& attempt, bool detour) {
    std::vector<Engine::BodyMotion> motions;
    for (int segment = 0; segment < 40; ++segment) {
        if (detour) {
            const AttemptSnapshot before = attempt.Save();
            Play(attempt, {.Right = true}, 15);
            attempt.Restore(before);
        }
        Play(attempt, {}, 15);
        const AttemptSnapshot now = attempt.Save();
        motions.insert(motions.end(), now.Motions.begin(), now.Motions.end());
    }
    return motions;
}

TEST_F(LevelAttemptTest, AMomentPutBackPlaysOnAsItWasPlayedStraightThrough) {
    // Ten seconds of an enemy turning at blocks, with a run to the right tried and taken back
    // before every quarter of a second: every body's motion as without the detours. A piece's
    // play state left out of its saved copy (a turn's pause) shows here.
    Use(Pacing());
    std::vector<Engine::BodyMotion> straight;
    {
        LevelAttempt attempt(SETUP);
        straight = MotionsAfterEachSegment(attempt, false);
    }
    LevelAttempt attempt(SETUP);
    const std::vector<Engine::BodyMotion> detoured = MotionsAfterEachSegment(attempt, true);
    ASSERT_EQ(detoured.size(), straight.size());
    for (size_t i = 0; i < straight.size(); ++i) {
        EXPECT_NEAR(detoured[i].Position.x, straight[i].Position.x, 1e-3f) << "entry " << i;
        EXPECT_NEAR(detoured[i].Position.y, straight[i].Position.y, 1e-3f) << "entry " << i;
        EXPECT_NEAR(detoured[i].Velocity.x, straight[i].Velocity.x, 1e-3f) << "entry " << i;
    }
}

TEST_F(LevelAttemptTest, AMomentPutBackBringsBackTheCoinTakenSince) {
    Use(Fair());
    LevelAttempt attempt(SETUP);
    const AttemptSnapshot start = attempt.Save();
    Play(attempt, {.Right = true}, 30);
    ASSERT_EQ(attempt.State().Coins, 1);
    const Engine::Vec2 after = attempt.State().Player;

    attempt.Restore(start);
    EXPECT_EQ(attempt.State().Coins, 0);
    EXPECT_EQ(attempt.Rebuilds(), 1) << "the coin comes back with a fresh build";
    Play(attempt, {.Right = true}, 30);
    EXPECT_EQ(attempt.State().Coins, 1) << "the coin is there to be taken again";
    EXPECT_NEAR(attempt.State().Player.x, after.x, 1e-3f);

    const AttemptSnapshot taken = attempt.Save();
    Play(attempt, {.Left = true}, 30);
    attempt.Restore(taken);
    EXPECT_EQ(attempt.Rebuilds(), 1) << "nothing taken since: put back in place";
    EXPECT_EQ(attempt.State().Player, taken.State.Player);
}

TEST_F(LevelAttemptTest, ALevelBuiltBesideAnAttemptDoesNotSpeakForIt) {
    // The editor draws pictures of levels while its check waits for its next slice: the coin the
    // picture's player starts in is taken in the picture's world, not in the attempt's.
    Use(Fair());
    LevelAttempt attempt(SETUP);
    LevelDocument coinAtStart = Fair();
    coinAtStart.Set({7, 1}, K::Coin);
    { const Skipmoor::LevelPicture picture(SETUP, Files(coinAtStart)); }
    attempt.Frame({});
    EXPECT_EQ(attempt.State().Coins, 0);
}

}  // namespace
