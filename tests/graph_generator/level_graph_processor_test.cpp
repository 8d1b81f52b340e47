/*
 * Checks how processing a level graph gives its edges lengths, judged both by the lengths and by
 * the random draws spent. The random state is shared, so each counting test seeds or scripts it
 * right before the call and looks at what is left afterwards. Hand-built graphs supply the half
 * edges that are already measured or have lost their twin.
 */
#include "graph_generator/level_graph_processor.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/util/random.h"
#include "graph_fixtures.h"
#include "graph_generator/graph_errors.h"
#include "graph_generator/graph_helper.h"

namespace {

using Engine::Random;
using GraphFixtures::BuildGraph;

TEST(LevelGraphProcessorTest, OnePointGraphDrawsNothing) {
    auto graph = BuildGraph({{0, 0}}, {});
    Random::InitState(5);
    float next = Random::Value();
    // The same seed is set twice: a single draw inside Process would shift the sequence, and the
    // value read after it would be the second one instead of next.
    Random::InitState(5);
    EXPECT_EQ(&LevelGraphProcessor::Process(graph, 10.0f), &graph);
    EXPECT_EQ(Random::Value(), next);
}

TEST(LevelGraphProcessorTest, EachEdgeDrawsOneLengthSharedByItsTwoHalves) {
    const int edges = 60;
    // At 0.1 and below the range is empty: every edge is 0.1, and still takes its draw.
    for (float difficulty : {3.5f, 0.1f, 0.05f}) {
        Random::InitState(21);
        auto graph = Graph::GraphHelper::GenerateLevelGraph<LevelGraphPoint>(edges);
        // Sixty values thrown away from seed 99 put the state where one draw per edge must leave
        // it. Seeding again after generation keeps the generator's own draws out of the count.
        Random::InitState(99);
        for (int i = 0; i < edges; ++i) Random::Value();
        float afterEdges = Random::Value();

        Random::InitState(99);
        LevelGraphProcessor::Process(graph, difficulty);
        EXPECT_EQ(Random::Value(), afterEdges) << "difficulty " << difficulty;
        for (int i = 0; i < graph.Count(); ++i) {
            for (const auto& edge : graph[i].Edges()) {
                EXPECT_GE(edge.Length, 0.1f);
                EXPECT_LE(edge.Length, std::max(difficulty, 0.1f));
                for (const auto& back : edge.EndPoint().Edges()) {
                    // Braces: the macro holds an if of its own.
                    if (back.EndPoint().Id() == i) {
                        EXPECT_EQ(back.Length, edge.Length);
                    }
                }
            }
        }
    }
}

TEST(LevelGraphProcessorTest, MeasuredHalfEdgeIsLeftToItsTwin) {
    auto graph = BuildGraph({{0, 0}, {1, 0}, {2, 0}}, {{0, 1}, {1, 2}});
    graph[0].Edges()[0].Length = 7.0f;  // 0->1 measured, 1->0 not
    // One value is queued per edge, so an empty script shows that both were drawn: the 7 already
    // on 0->1 does not save its edge a draw.
    Random::Script({2.0, 3.0});
    LevelGraphProcessor::Process(graph, 10.0f);
    EXPECT_TRUE(Random::ScriptEmpty());
    // 1->0 draws 2 when point 1 is reached and writes it back over 0->1; 1->2 draws 3.
    EXPECT_EQ(graph[0].Edges()[0].Length, 2.0f);
    EXPECT_EQ(graph[1].Edges()[0].Length, 2.0f);
    EXPECT_EQ(graph[1].Edges()[1].Length, 3.0f);
    EXPECT_EQ(graph[2].Edges()[0].Length, 3.0f);
}

TEST(LevelGraphProcessorTest, HalfEdgeWithoutTwinIsAnInvalidOperation) {
    auto graph = BuildGraph({{0, 0}, {1, 0}}, {{0, 1}});
    // Emptying point 1 leaves 0->1 leading to a point with no edge back, so there is no twin to
    // share a length with.
    graph[1].SetEdges({});
    EXPECT_THROW(LevelGraphProcessor::Process(graph, 10.0f), Graph::InvalidOperationError);
}

}  // namespace
