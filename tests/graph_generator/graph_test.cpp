/*
 * Checks how the graph stores points and edges. A point's id is its place in the graph, and an
 * edge is kept as two half-edges, one in the list of each end, that refer to the graph's own
 * points. The tests flatten these lists into id and length triples so they can be compared in
 * order, and compare addresses where identity matters.
 */
#include "graph_generator/graph.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "graph_fixtures.h"
#include "graph_generator/level_graph_point.h"

namespace {

using Graph::EdgeList;
using GraphFixtures::BuildGraph;
using GraphFixtures::PointAt;

// (start id, end id, length) of every half-edge in a list, in order.
struct HalfEdge {
    int From;
    int To;
    float Length;
    bool operator==(const HalfEdge&) const = default;
};

std::vector<HalfEdge> Describe(const EdgeList& edges) {
    std::vector<HalfEdge> described;
    for (const auto& edge : edges) {
        described.push_back({edge.StartPoint().Id(), edge.EndPoint().Id(), edge.Length});
    }
    return described;
}

TEST(GraphTest, PointsTakeTheIdOfTheirPlace) {
    Graph::Graph<LevelGraphPoint> graph;
    EXPECT_EQ(graph.Count(), 0);
    auto reused = PointAt(0, 0);
    // A leftover id from earlier use must not survive: AddPoint replaces 7 with the place taken,
    // 1.
    reused->SetId(7);
    graph.AddPoint(PointAt(0, 0));
    graph.AddPoint(std::move(reused));
    graph.AddPoint(PointAt(0, 0));
    ASSERT_EQ(graph.Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(graph[i].Id(), i);
}

TEST(GraphTest, LinkedPointGetsOneHalfEdgeEachWay) {
    Graph::Graph<LevelGraphPoint> graph;
    graph.AddPoint(PointAt(0, 0));
    // The extra argument is the id of an existing point to join. The new point's half-edge runs 1
    // to 0, the one added to the old point 0 to 1.
    graph.AddPoint(PointAt(1, 0), 0);
    EXPECT_EQ(Describe(graph[1].Edges()), (std::vector<HalfEdge>{{1, 0, 0.0f}}));
    EXPECT_EQ(Describe(graph[0].Edges()), (std::vector<HalfEdge>{{0, 1, 0.0f}}));
    EXPECT_EQ(&graph[0].Edges()[0].EndPoint(), &graph[1]);

    graph.AddPoint(PointAt(2, 0), std::vector<int>{});
    EXPECT_TRUE(graph[2].Edges().empty());
}

TEST(GraphTest, EdgesAreNotDeduplicated) {
    // The repeated pair leaves two half-edges at each end. An edge from 2 to itself puts both
    // halves into the same list, so it also counts twice.
    auto graph = BuildGraph({{0, 0}, {1, 0}, {2, 0}}, {{0, 1}, {0, 1}, {2, 2}});
    EXPECT_EQ(Describe(graph[0].Edges()), (std::vector<HalfEdge>{{0, 1, 0}, {0, 1, 0}}));
    EXPECT_EQ(Describe(graph[1].Edges()), (std::vector<HalfEdge>{{1, 0, 0}, {1, 0, 0}}));
    EXPECT_EQ(Describe(graph[2].Edges()), (std::vector<HalfEdge>{{2, 2, 0}, {2, 2, 0}}));
}

TEST(GraphTest, BadIdsRaiseOutOfRange) {
    auto graph = BuildGraph({{0, 0}, {1, 0}}, {});
    EXPECT_THROW(graph[2], std::out_of_range);
    EXPECT_THROW(graph[-1], std::out_of_range);
    EXPECT_THROW(graph.AddEdge(0, 5), std::out_of_range);
    EXPECT_THROW(graph.AddEdge(5, 0), std::out_of_range);
    // AddEdge(0, 5) has a valid first end, yet nothing was added there: both ids are checked
    // before either list changes.
    EXPECT_TRUE(graph[0].Edges().empty());

    // The point and the edges before the bad id stay.
    EXPECT_THROW(graph.AddPoint(PointAt(2, 0), std::vector<int>{0, 9, 1}), std::out_of_range);
    ASSERT_EQ(graph.Count(), 3);
    // Ids are linked in order: 0 succeeds, 9 throws, and 1 is never reached, so point 1 stays
    // without edges.
    EXPECT_EQ(Describe(graph[2].Edges()), (std::vector<HalfEdge>{{2, 0, 0}}));
    EXPECT_TRUE(graph[1].Edges().empty());
}

TEST(GraphTest, MovedGraphKeepsItsEdgesPointingAtItsPoints) {
    auto graph = BuildGraph({{0, 0}, {1, 0}}, {{0, 1}});
    Graph::Graph<LevelGraphPoint> moved = std::move(graph);
    // Half-edges refer to points by address, so moving the graph must leave the points where they
    // are in memory; otherwise these edges would dangle.
    EXPECT_EQ(&moved[0].Edges()[0].EndPoint(), &moved[1]);
    EXPECT_EQ(&moved[1].Edges()[0].StartPoint(), &moved[1]);
}

}  // namespace
