// The soak's rule for memory that keeps growing, over sampled resident sizes in MB (from the
// first sample after the first minute on).
#include "headless/memory_growth.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr long long ALLOWED_MB = 16;

struct Samples {
    const char* Name;
    std::vector<long long> Mb;
    bool Grows;
};

std::ostream& operator<<(std::ostream& out, const Samples& samples) { return out << samples.Name; }

const Samples CASES[] = {
    {"Flat", {46, 46, 46, 46, 46, 46, 46, 46, 46, 46}, false},
    {"TooFewSamplesToTell", {46, 200, 400}, false},
    {"SteadyLeak", {46, 52, 58, 64, 70, 76, 82, 88, 94}, true},
    {"LeakFromTheFewestSamples", {46, 60, 70, 80}, true},
    {"SteadyLeakBelowTheAllowance", {46, 48, 50, 52, 54, 56, 58, 60, 62}, false},
    // A level being built when a sample is taken: the peaks rise, the floor does not.
    {"PeaksOverAFlatFloor", {46, 46, 90, 46, 95, 46, 100, 46, 110, 46}, false},
    // A cache filled once after the first minute, then held.
    {"CacheFillsOnceThenHolds", {46, 80, 80, 80, 80, 80, 80, 80, 80, 80}, false},
    {"GrowthGivenBackAtTheEnd", {46, 60, 70, 80, 90, 60, 50, 46, 46, 46}, false},
    {"LeakWithPeaksOnTop", {46, 70, 50, 90, 60, 95, 70, 99, 80, 120}, true},
};

struct MemoryGrowthTest : ::testing::TestWithParam<Samples> {};

TEST_P(MemoryGrowthTest, GrowsOnlyWhenTheFloorRisesBeyondTheAllowance) {
    std::vector<long long> kb;
    for (long long mb : GetParam().Mb) kb.push_back(mb * 1024);
    EXPECT_EQ(Skipmoor::Headless::MemoryKeepsGrowing(kb, ALLOWED_MB * 1024), GetParam().Grows);
}

INSTANTIATE_TEST_SUITE_P(Samples, MemoryGrowthTest, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
