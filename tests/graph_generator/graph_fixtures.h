#pragma once
// Small level graphs laid out by hand, for the tests of the graph level generator.
#include <memory>
#include <utility>
#include <vector>

#include "graph_generator/graph.h"
#include "graph_generator/level_graph_point.h"

namespace GraphFixtures {

inline std::unique_ptr<LevelGraphPoint> PointAt(float x, float y) {
    auto point = std::make_unique<LevelGraphPoint>();
    point->X = x;
    point->Y = y;
    return point;
}

struct Position {
    float X;
    float Y;
};

// Points at the given positions in id order, then one edge per pair, each of the given length.
inline Graph::Graph<LevelGraphPoint> BuildGraph(const std::vector<Position>& positions,
                                                const std::vector<std::pair<int, int>>& edges,
                                                float length = 0.0f) {
    Graph::Graph<LevelGraphPoint> graph;
    for (Position position : positions) graph.AddPoint(PointAt(position.X, position.Y));
    for (auto [a, b] : edges) {
        graph.AddEdge(a, b);
        graph[a].Edges().back().Length = length;
        graph[b].Edges().back().Length = length;
    }
    return graph;
}

// Total number of half-edges of the graph.
inline int HalfEdgeCount(const Graph::Graph<LevelGraphPoint>& graph) {
    int count = 0;
    for (int i = 0; i < graph.Count(); ++i) count += static_cast<int>(graph[i].Edges().size());
    return count;
}

}  // namespace GraphFixtures
