/*
 * Runs the frame counter through its first frame and three more, and checks the text it reports.
 * The first call to FrameShown returns true and leaves the summary empty.
 */
#include "engine/graphics/frame_statistics.h"

#include <gtest/gtest.h>

#include <regex>

namespace Engine {
namespace {

TEST(FrameStatisticsTest, FramesAfterTheFirstAreCountedWithTheirCostAndTheProcessPeak) {
    FrameStatistics statistics;
    EXPECT_EQ(statistics.Summary(), "");
    EXPECT_TRUE(statistics.FrameShown());
    EXPECT_TRUE(std::regex_match(statistics.FirstFrameLine(),
                                 std::regex(R"(First frame shown at unix time \d{10}\.\d{6})")));
    EXPECT_EQ(statistics.Summary(), "");
    // Four frames have been shown by now, but the summary says 3.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(statistics.FrameShown());
    std::smatch match;
    // The match holds iterators into this string, so it must outlive them.
    std::string summary = statistics.Summary();
    ASSERT_TRUE(std::regex_match(
        summary, match,
        std::regex(R"(Frames shown: 3 at [\d.]+ a second; CPU per frame shown: ([\d.]+) ms; )"
                   R"(peak RSS: ([\d.]+) MiB)")))
        << summary;
    EXPECT_GT(std::stod(match[2]), 1.0);  // a test process holds more than a MiB
}

}  // namespace
}  // namespace Engine
