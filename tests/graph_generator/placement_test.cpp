// The cell hash behind the placement check and the kept parent weights must give exactly the
// choices of the plain procedure: rebuild every weight, scan every earlier position.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/util/random.h"
#include "graph_generator/graph_helper.h"
#include "graph_generator/level_graph_point.h"
#include "graph_generator/parent_weights.h"
#include "graph_generator/plain_growth.h"
#include "graph_generator/position_registry.h"
#include "graph_generator/refused_arcs.h"

namespace {

using Engine::Random;
using Graph::GraphHelper;
using PlainGrowth::ScanFindsCloserThanOne;

TEST(PlacementTest, RegistryAnswersAsAScanOfEveryEntry) {
    Random::InitState(11);
    Graph::PositionRegistry registry;
    std::vector<std::array<float, 2>> positions;
    int refusals = 0;
    for (int i = 0; i < 3000; ++i) {
        // Clustered near cell borders, negative coordinates included.
        float x = std::round(Random::Range(-20.0f, 20.0f)) + Random::Range(-0.02f, 0.02f);
        float y = Random::Range(-20.0f, 20.0f);
        int exempt = Random::Range(-1, static_cast<int>(positions.size()) + 1);
        bool scan = ScanFindsCloserThanOne(positions, x, y, exempt);
        ASSERT_EQ(registry.HasEntryCloserThanOne(x, y, exempt), scan) << i;
        refusals += scan;
        if (i % 3 == 0) {
            registry.Add(x, y);
            positions.push_back({x, y});
        }
    }
    EXPECT_GT(refusals, 100);
    EXPECT_LT(refusals, 2900);
    // A position that is not a number is never closer than 1 to anything.
    registry.Add(NAN, 0.0f);
    EXPECT_FALSE(registry.HasEntryCloserThanOne(NAN, 0.0f, -1));
    EXPECT_FALSE(registry.HasEntryCloserThanOne(INFINITY, 1e30f, -1));
}

TEST(PlacementTest, CandidateRangesHoldTheIndexOfTheFloatWalk) {
    Random::InitState(3);
    for (int count : {50, 3000, 20000, 200000}) {
        Graph::ParentWeights weights;
        std::vector<float> plain;
        for (int i = 0; i < count; ++i) {
            plain.push_back(static_cast<float>(Random::Range(0, 4)));
            weights.Add(plain.back());
        }
        // Changed weights, as a parent's weight changes when it gains a child.
        for (int i = 0; i < count / 10; ++i) {
            int id = Random::Range(0, count);
            plain[static_cast<size_t>(id)] = static_cast<float>(Random::Range(0, 4));
            weights.Set(id, plain[static_cast<size_t>(id)]);
        }
        const std::vector<float> normalised = GraphHelper::GetNormolizedBySum(plain);
        int found = 0;
        int narrowed = 0;
        int64_t narrowWidth = 0;
        int64_t candidateWidth = 0;
        for (int j = 0; j < 20000; ++j) {
            // Every third draw just below 1, where the walk runs longest, and every third next to
            // a power of two, where the walk's rounding changes its unit.
            float p = Random::Value();
            if (j % 3 == 0) p = 1.0f - Random::Range(0.0f, 1e-3f);
            if (j % 3 == 1) {
                p = std::ldexp(1.0f + Random::Range(-1e-3f, 1e-3f), -Random::Range(1, 14));
            }
            int first = 0;
            int last = 0;
            if (!weights.Candidates(p, first, last)) continue;
            ++found;
            int chosen = weights.Choose(p);
            if (j % 20 == 0) {
                ASSERT_EQ(chosen, GraphHelper::ChooseFromSegments(normalised, p))
                    << count << ", " << p;
            }
            ASSERT_LE(first, chosen) << count << ", draw " << p;
            ASSERT_GE(last, chosen) << count << ", draw " << p;
            const int width = last - first;
            if (weights.NarrowCandidates(p, first, last)) {
                ++narrowed;
                candidateWidth += width;
                ASSERT_LE(first, chosen) << count << ", narrowed, draw " << p;
                ASSERT_GE(last, chosen) << count << ", narrowed, draw " << p;
                narrowWidth += last - first;
            }
        }
        EXPECT_GT(found, 10000) << count;
        // Long lists are narrowed by walking their first binades exactly.
        if (count >= 3000) {
            EXPECT_GT(narrowed, 10000) << count;
            EXPECT_LT(narrowWidth, 2 * narrowed) << count;
        }
        if (count >= 200000) {
            EXPECT_GT(candidateWidth, 10 * narrowWidth) << count;
        }
    }
}

TEST(PlacementTest, AnEntryRingedBySixNeighboursIsEnclosedByThreeIsNot) {
    for (int ring : {3, 6}) {
        Graph::PositionRegistry registry;
        Graph::RefusedArcs refused(registry);
        registry.Add(0.5f, -0.25f);
        refused.Added();
        for (int k = 0; k < ring; ++k) {
            double angle = 2.0 * 3.141592653589793 * k / ring;
            registry.Add(0.5f + static_cast<float>(std::cos(angle)),
                         -0.25f + static_cast<float>(std::sin(angle)));
            refused.Added();
        }
        EXPECT_EQ(refused.IsEnclosed(0), ring == 6) << ring;
        // Towards a neighbour is refused; half-way between two of a ring of three is free.
        EXPECT_TRUE(refused.Refuses(0, 0.0f)) << ring;
        EXPECT_TRUE(refused.Refuses(0, 6.2831855f)) << ring;
        EXPECT_EQ(refused.Refuses(0, 3.14159265f / 3.0f), ring == 6) << ring;
    }
}

TEST(PlacementTest, EveryAngleSaidToBeRefusedIsRefused) {
    Random::InitState(5);
    for (float origin : {0.0f, 1000.0f}) {
        Graph::PositionRegistry registry;
        Graph::RefusedArcs refused(registry);
        // A dense scatter, once far from the origin, where the coordinates round coarsest.
        for (int i = 0; i < 400; ++i) {
            registry.Add(origin + Random::Range(0.0f, 12.0f),
                         -origin / 2.0f + Random::Range(0.0f, 12.0f));
            refused.Added();
        }
        int enclosed = 0;
        int said = 0;
        int missed = 0;
        for (int k = 0; k < registry.Count(); ++k) {
            enclosed += refused.IsEnclosed(k);
            for (int j = 0; j < 300; ++j) {
                float angle = Random::Range(0.0f, 6.2831855f);
                float x = registry[k][0] + static_cast<float>(std::cos(static_cast<double>(angle)));
                float y = registry[k][1] + static_cast<float>(std::sin(static_cast<double>(angle)));
                bool refusedThere = registry.HasEntryCloserThanOne(x, y, k);
                if (refused.Refuses(k, angle)) {
                    ++said;
                    ASSERT_TRUE(refusedThere) << k << " at " << angle;
                } else {
                    missed += refusedThere;
                }
            }
        }
        EXPECT_GT(enclosed, 50) << origin;
        EXPECT_LT(enclosed, registry.Count()) << origin;
        // The margins leave only a thin band of refused angles unrecognised.
        EXPECT_LT(missed, said / 100) << origin;
    }
}

TEST(PlacementTest, GrowthMakesTheSameChoicesAsThePlainProcedure) {
    // The last runs pass the size from which the parent walk skips whole binades, and grow far
    // enough for most attempts to be refused by enclosed candidate parents. More seeds of each
    // size: make test-long.
    PlainGrowth::ExpectSameGrowth(300, 40);
    PlainGrowth::ExpectSameGrowth(60, 200);
    PlainGrowth::ExpectSameGrowth(10, 600);
    PlainGrowth::ExpectSameGrowth(1, 3000);
}

}  // namespace
