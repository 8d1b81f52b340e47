/*
 * Checks the growth of random level graphs, from its small steps up to whole graphs. Growth turns
 * the edge count of each point into a weight, scales the weights to sum to 1 and picks a parent
 * with one draw; a second draw gives the angle of the new point, one unit away. A place too near
 * another point is refused and both draws are made again. The scripted tests follow this order of
 * draws exactly, while the last test grows graphs from many seeds and checks what holds for all of
 * them.
 */
#include "graph_generator/graph_helper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/util/random.h"
#include "graph_fixtures.h"
#include "graph_generator/level_graph_point.h"

namespace {

using Engine::Random;
using Graph::GraphHelper;
using GraphFixtures::BuildGraph;

TEST(GraphHelperTest, ParentWeightFollowsTheHalfEdgeCount) {
    // Point 0 is the start point; point 1 is another point. Each row adds one half-edge to each.
    auto graph = BuildGraph({{0, 0}, {1, 0}}, {});
    // The start point weighs 0 once it has one edge, so it normally stays an end of the graph. At
    // four half-edges any point weighs 0, which limits how many branches can meet.
    const float startWeights[] = {3, 0, 3, 1, 0};
    const float otherWeights[] = {3, 3, 3, 1, 0};
    for (int halfEdges = 0; halfEdges <= 4; ++halfEdges) {
        EXPECT_EQ(GraphHelper::GetConnectProbability(graph[0]), startWeights[halfEdges])
            << halfEdges;
        EXPECT_EQ(GraphHelper::GetConnectProbability(graph[1]), otherWeights[halfEdges])
            << halfEdges;
        graph.AddEdge(0, 1);
    }
}

TEST(GraphHelperTest, NormalisesBySum) {
    EXPECT_EQ(GraphHelper::GetNormolizedBySum({3, 3, 1}),
              (std::vector<float>{3.0f / 7.0f, 3.0f / 7.0f, 1.0f / 7.0f}));
}

TEST(GraphHelperTest, ChoosesTheSegmentHoldingTheDraw) {
    struct Case {
        std::vector<float> List;
        float Probability;
        std::optional<int> Expected;
    };
    const std::vector<float> fifths = GraphHelper::GetNormolizedBySum({1, 1, 1, 1, 1});
    std::vector<float> fifthsThenZero = fifths;
    fifthsThenZero.push_back(0.0f);
    // A segment includes its upper limit: 0.5 over two halves takes index 0, and 0.75 takes index
    // 1. A draw of exactly 0 takes the first segment even if it has no width. A draw clearly past
    // the total, such as 0.3 over 0.2, gives no index.
    const Case cases[] = {
        {{0.5f, 0.5f}, 0.5f, 0},
        {{0.5f, 0.5f}, 0.75f, 1},
        {{0.0f, 1.0f}, 0.0f, 0},
        {{0.0f, 1.0f}, 0.25f, 1},
        {{0.2f}, 0.3f, std::nullopt},
        {{}, 0.0f, std::nullopt},
        // Five fifths sum to just under 1 in single precision: a draw of 1 runs past the end by
        // rounding only and takes the last segment with a width.
        {fifths, 1.0f, 4},
        {fifthsThenZero, 1.0f, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GraphHelper::ChooseFromSegments(c.List, c.Probability), c.Expected)
            << "draw " << c.Probability << " over " << c.List.size() << " segments";
    }
}

TEST(GraphHelperTest, ChooseFromSegmentsDrawsOnce) {
    // Without a given probability the function draws its own, one value per call; a second draw
    // would upset every scripted growth below.
    Random::Script({0.75, 0.25});
    EXPECT_EQ(GraphHelper::ChooseFromSegments({0.5f, 0.5f}), 1);
    EXPECT_EQ(GraphHelper::ChooseFromSegments({0.5f, 0.5f}), 0);
    EXPECT_TRUE(Random::ScriptEmpty());
}

TEST(GraphHelperTest, NoGrowthStepsGiveTheStartPointAlone) {
    // A count of zero or less means no growth, not an error, and the start point is there all the
    // same.
    for (int edges : {0, -3}) {
        auto graph = GraphHelper::GenerateLevelGraph<LevelGraphPoint>(edges);
        ASSERT_EQ(graph.Count(), 1);
        EXPECT_EQ(graph[0].Id(), 0);
        EXPECT_EQ(graph[0].X, 0.0f);
        EXPECT_EQ(graph[0].Y, 0.0f);
        EXPECT_EQ(graph[0].Type, GraphPointType::Start);
        EXPECT_TRUE(graph[0].Edges().empty());
    }
}

TEST(GraphHelperTest, RefusedPlacementIsRedoneWithFreshDraws) {
    // Step 1: parent 0, angle 0 -> (1, 0). Step 2: the only possible parent is 1; angle pi puts
    // the point on the start point and is refused; the retry at angle 0 lands on (2, 0).
    const double pi = 3.14159265358979;
    // The values go in pairs, parent then angle. After step 1 the weights are 0 and 3, scaled to 0
    // and 1, so the draw of 0.5 takes point 1. The refused try uses up its own pair and leaves no
    // point behind, hence three points from three pairs.
    Random::Script({0.5, 0.0, 0.5, pi, 0.5, 0.0});
    auto graph = GraphHelper::GenerateLevelGraph<LevelGraphPoint>(2);
    EXPECT_TRUE(Random::ScriptEmpty());
    ASSERT_EQ(graph.Count(), 3);
    EXPECT_EQ(graph[1].X, 1.0f);
    EXPECT_EQ(graph[2].X, 2.0f);
    EXPECT_EQ(graph[2].Y, 0.0f);
    EXPECT_EQ(graph[2].Edges()[0].EndPoint().Id(), 1);
    EXPECT_EQ(graph[2].Type, GraphPointType::Default);
}

TEST(GraphHelperTest, ParentDrawOfOneDoesNotEndTheGrowth) {
    // Every parent draw is 1 and every angle 0: a chain along x whose weights are those of the
    // five-fifths case above at the sixth step.
    const int steps = 8;
    // Each call adds its pair to the script. At the sixth step the start point weighs 0 and points
    // 1 to 5 weigh 3 each, so each of the five has a fifth.
    for (int i = 0; i < steps; ++i) Random::Script({1.0, 0.0});
    auto graph = GraphHelper::GenerateLevelGraph<LevelGraphPoint>(steps);
    EXPECT_TRUE(Random::ScriptEmpty());
    for (int i = 0; i <= steps; ++i) EXPECT_EQ(graph[i].X, static_cast<float>(i)) << i;
}

float EuclideanDistance(const LevelGraphPoint& a, const LevelGraphPoint& b) {
    float dy = a.Y - b.Y;
    float dx = a.X - b.X;
    // The squares are summed in single precision and only the root is taken in double, which
    // matters for the exact limit of 1.0f that unjoined points are held to.
    return static_cast<float>(std::sqrt(static_cast<double>(dy * dy + dx * dx)));
}

TEST(GraphHelperTest, GrownGraphsAreTreesOfUnitEdges) {
    const int edges = 150;
    for (int seed = 1; seed <= 40; ++seed) {
        Random::InitState(seed);
        auto graph = GraphHelper::GenerateLevelGraph<LevelGraphPoint>(edges);
        ASSERT_EQ(graph.Count(), edges + 1);
        // Each step adds one point and one edge, and each edge is stored as a half at both of its
        // ends.
        EXPECT_EQ(GraphFixtures::HalfEdgeCount(graph), 2 * edges);
        EXPECT_EQ(graph[0].Edges().size(), 1u) << "seed " << seed;
        for (int i = 0; i < graph.Count(); ++i) {
            const LevelGraphPoint& point = graph[i];
            ASSERT_EQ(point.Id(), i);
            ASSERT_LE(point.Edges().size(), 4u);
            std::vector<bool> joined(static_cast<size_t>(graph.Count()), false);
            for (const auto& edge : point.Edges()) {
                joined[static_cast<size_t>(edge.EndPoint().Id())] = true;
                ASSERT_NEAR(EuclideanDistance(point, LevelGraphPoint::From(edge.EndPoint())), 1.0f,
                            1e-5f);
            }
            for (int k = 0; k < i; ++k) {
                // Joined points were placed one unit apart and rounding may leave them just under
                // 1, so they get a tolerance above and are left out here. All other pairs must
                // keep the full distance.
                if (joined[static_cast<size_t>(k)]) continue;
                ASSERT_GE(EuclideanDistance(point, graph[k]), 1.0f)
                    << "seed " << seed << ", " << i << "-" << k;
            }
        }
    }
}

}  // namespace
