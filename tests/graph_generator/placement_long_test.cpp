// The growth against the plain procedure over more seeds of each size than the suite runs; part
// of make test-long.
#include <gtest/gtest.h>

#include "graph_generator/plain_growth.h"

namespace {

TEST(PlacementLongTest, GrowthMakesTheSameChoicesAsThePlainProcedure) {
    PlainGrowth::ExpectSameGrowth(300, 40);
    PlainGrowth::ExpectSameGrowth(60, 200);
    PlainGrowth::ExpectSameGrowth(20, 600);
    PlainGrowth::ExpectSameGrowth(3, 3000);
}

}  // namespace
