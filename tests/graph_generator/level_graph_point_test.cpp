/*
 * Checks the weight with which two existing points may be joined, and how a level point treats a
 * point of another kind. The weight falls with distance and becomes 0 when the points are too far
 * apart, already joined or when one has no room for another edge.
 */
#include "graph_generator/level_graph_point.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "graph_fixtures.h"
#include "graph_generator/graph_helper.h"

namespace {

using GraphFixtures::BuildGraph;

TEST(LevelGraphPointTest, JoinWeightIsTheInverseDistanceOfNearPoints) {
    struct Case {
        float X;
        float Y;
        float Expected;
    };
    // Parent at the origin, the candidate at (X, Y).
    const Case cases[] = {
        {1.25f, 0.0f, 0.8f},                             // beside it, level
        {-1.0f, 0.0f, 1.0f},                             // on the other side
        {0.0f, -2.0f, 0.0f},                             // parent 2 above
        {0.0f, -1.4f, 1.0f / 1.4f}, {0.0f, 0.0f, 0.0f},  // same position
        {1.5f, 0.0f, 0.0f},                              // too far
    };
    for (const Case& c : cases) {
        // The graph has no edges, so position alone decides. A distance of 1.25 gives 1 / 1.25 =
        // 0.8; 1.4 straight below still counts while 1.5 sideways does not. Coinciding points give
        // 0 instead of dividing by zero.
        auto graph = BuildGraph({{0, 0}, {c.X, c.Y}}, {});
        EXPECT_FLOAT_EQ(graph[1].GetConnectionProbability(graph[0]), c.Expected)
            << c.X << ", " << c.Y;
    }
}

TEST(LevelGraphPointTest, NoJoinWeightForANeighbourOrAFullPoint) {
    // The same positions gave 0.8 without the edge.
    auto joined = BuildGraph({{0, 0}, {1.25f, 0}}, {{0, 1}});
    EXPECT_EQ(joined[1].GetConnectionProbability(joined[0]), 0.0f);

    auto full = BuildGraph({{0, 0}, {1.25f, 0}, {5, 0}}, {{1, 2}, {1, 2}, {1, 2}});
    // Three half-edges leave room for one more. The fourth, added next, closes the point although
    // it leads to point 2 and not to point 0.
    EXPECT_GT(full[1].GetConnectionProbability(full[0]), 0.0f);
    full.AddEdge(1, 2);
    EXPECT_EQ(full[1].GetConnectionProbability(full[0]), 0.0f);
}

// A point of another kind, to show what LevelGraphPoint refuses.
class OtherPoint final : public Graph::IGraphPoint {
public:
    int Id() const override { return 4; }
    void SetId(int) override {}
    Graph::EdgeList& Edges() override { return _edges; }
    const Graph::EdgeList& Edges() const override { return _edges; }
    void SetEdges(Graph::EdgeList edges) override { _edges = std::move(edges); }
    void SetAsStartPoint() override {}
    bool MakeGeneratingAction(Graph::IGraphPoint&) override { return true; }
    float GetConnectionProbability(Graph::IGraphPoint&) const override { return 0.0f; }

private:
    Graph::EdgeList _edges;
};

TEST(LevelGraphPointTest, ParentOfAnotherKindIsRefusedWithAnError) {
    LevelGraphPoint point;
    OtherPoint other;
    // The interface accepts every kind of point, so a mismatch can only be noticed at run time,
    // where it must raise an error before the other object is treated as a level point.
    Graph::IGraphPoint& asPoint = point;
    EXPECT_THROW(asPoint.MakeGeneratingAction(other), std::invalid_argument);
    EXPECT_THROW(asPoint.GetConnectionProbability(other), std::invalid_argument);
}

}  // namespace
