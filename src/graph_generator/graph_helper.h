#pragma once
// Growth of a random tree of points and the weighted random choice it is made of.
#include <memory>
#include <optional>
#include <vector>

#include "engine/util/random.h"
#include "graph_generator/graph.h"
#include "graph_generator/graph_errors.h"
#include "graph_generator/parent_weights.h"

namespace Graph {

class GraphHelper {
public:
    // Starts a graph with T's start point, then attaches totalEdgesCount new points one by one,
    // each to a parent chosen by GetConnectProbability. Each attempt draws the parent, then
    // whatever T's MakeGeneratingAction draws; a refused point is dropped and the step redone.
    template <class T>
    static Graph<T> GenerateLevelGraph(int totalEdgesCount);

    // Weight of point as a parent: 3 with up to two half-edges, 1 with three, 0 with more;
    // the start point (id 0) takes one child only.
    static float GetConnectProbability(const IGraphPoint& point);

    // Each element divided by the sum of all of them, in order.
    static std::vector<float> GetNormolizedBySum(const std::vector<float>& list);

    // The first index i where probability, less the weights before i, is at most list[i]. When the
    // walk overshoots the end by no more than its rounding, the last non-zero weight is taken.
    static std::optional<int> ChooseFromSegments(const std::vector<float>& list, float probability);
    // The same with probability drawn in [0, 1].
    static std::optional<int> ChooseFromSegments(const std::vector<float>& list);
};

template <class T>
Graph<T> GraphHelper::GenerateLevelGraph(int totalEdgesCount) {
    Graph<T> graph;
    auto start = std::make_unique<T>();
    start->SetAsStartPoint();
    graph.AddPoint(std::move(start));
    if (totalEdgesCount < 1) return graph;

    ParentWeights weights;
    weights.Add(GetConnectProbability(graph[0]));
    for (int step = 0; step < totalEdgesCount; ++step) {
        for (;;) {
            int parentId = weights.Choose(Engine::Random::Range(0.0f, 1.0f));
            T& parent = graph[parentId];
            auto point = std::make_unique<T>();
            if (!static_cast<IGraphPoint&>(*point).MakeGeneratingAction(parent)) continue;
            graph.AddPoint(std::move(point), parentId);
            weights.Set(parentId, GetConnectProbability(parent));
            weights.Add(GetConnectProbability(graph[graph.Count() - 1]));
            break;
        }
    }
    return graph;
}

}  // namespace Graph
