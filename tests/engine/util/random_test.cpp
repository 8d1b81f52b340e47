/*
 * Draws come from one static generator shared by the whole process, so tests that compare
 * sequences seed it first. They cover repeatability, the bounds of each kind of range, and
 * scripted values that take the place of generated ones.
 */
#include "engine/util/random.h"

#include <gtest/gtest.h>

#include <limits>

using Engine::Random;

TEST(RandomTest, SameSeedGivesSameDraws) {
    Random::InitState(42);
    float a = Random::Range(0.0f, 10.0f);
    int32_t b = Random::Range(0, 1000);
    Random::InitState(42);
    EXPECT_EQ(a, Random::Range(0.0f, 10.0f));
    EXPECT_EQ(b, Random::Range(0, 1000));
}

TEST(RandomTest, IntegerDrawExcludesUpperEndAndFloatDrawStaysInside) {
    Random::InitState(7);
    bool sawLow = false;
    for (int i = 0; i < 10000; ++i) {
        int32_t n = Random::Range(3, 6);
        ASSERT_GE(n, 3);
        ASSERT_LT(n, 6);
        // Seeing 3 at least once shows that the lower end can be drawn, which the bounds checks
        // alone would not.
        sawLow |= n == 3;
        float f = Random::Range(-1.5f, 2.5f);
        ASSERT_GE(f, -1.5f);
        ASSERT_LE(f, 2.5f);
    }
    EXPECT_TRUE(sawLow);
}

TEST(RandomTest, EmptyRangesAnswerTheirLowerEnd) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(1.0f, 1.0f), 1.0f);
    EXPECT_EQ(
        Random::Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min() + 1),
        std::numeric_limits<int32_t>::min());
}

TEST(RandomTest, EmptyFloatRangeStillConsumesOneDraw) {
    for (float max : {1.0f, 0.5f}) {
        Random::InitState(3);
        // Discards the first draw, so that second holds what must follow an empty range if that
        // range used up exactly one draw.
        Random::Value();
        const float second = Random::Value();
        Random::InitState(3);
        EXPECT_EQ(Random::Range(1.0f, max), 1.0f);
        EXPECT_EQ(Random::Value(), second) << "max " << max;
    }
}

TEST(RandomTest, ScriptedDrawsComeFirstAndSeedingClearsThem) {
    Random::InitState(1);
    // Values are handed out in order as results: 0.3 for the float range, then 4.0 as the integer
    // 4.
    Random::Script({0.3, 4.0});
    EXPECT_FLOAT_EQ(Random::Range(0.0f, 1.0f), 0.3f);
    EXPECT_EQ(Random::Range(0, 10), 4);
    EXPECT_TRUE(Random::ScriptEmpty());
    Random::Script({0.9});
    Random::InitState(1);
    EXPECT_TRUE(Random::ScriptEmpty());
}
