#pragma once
// Growth of a random tree of points and the weighted random choice it is made of.
#include <cfloat>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "graph_generator/graph.h"
#include "graph_generator/graph_errors.h"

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

private:
    // Parent weights kept up to date across steps: only the parent and the new point change.
    // Choose gives the index that normalising a freshly built list and walking it would give,
    // float roundings included, without walking every entry (see graph_helper.cpp).
    class ParentWeights {
    public:
        void Add(float weight);
        void Set(int id, float weight);
        int Choose() const;

    private:
        // Number of entries of each whole weight 1 to 3 (index 0 to 2) in a range.
        struct Counts {
            std::array<int32_t, 3> ByWeight{};
            Counts& operator+=(const Counts& other);
            Counts& operator-=(const Counts& other);
        };

        static Counts CountsOf(uint8_t weight);
        Counts CountsBefore(int end) const;
        std::optional<int> Walk(float& p, const std::array<float, 4>& normalised) const;

        // The parent table holds whole weights of at most 3.
        std::vector<uint8_t> _weights;
        // Fenwick tree over _weights: node i (from 1) counts the entries (i - lowbit(i), i].
        std::vector<Counts> _tree = std::vector<Counts>(1);
        Counts _total;
        int64_t _sum = 0;
    };

    // Walks from index from while the list lasts; when it ends first, p holds what is left.
    template <class WeightAt>
    static std::optional<int> WalkFrom(int from, int count, float& p, WeightAt weightAt);
    // After a walk that ran past the end with leftover left: normalised weights sum to 1 only
    // within rounding, so a draw at or next to 1 can run past the end; it belongs to the last
    // segment that has a width.
    template <class WeightAt>
    static std::optional<int> LastSegmentWithinRounding(int count, float leftover, WeightAt weightAt);
};

template <class WeightAt>
std::optional<int> GraphHelper::WalkFrom(int from, int count, float& p, WeightAt weightAt) {
    for (int i = from; i < count; ++i) {
        float weight = weightAt(i);
        if (p <= weight) return i;
        p -= weight;
    }
    return std::nullopt;
}

template <class WeightAt>
std::optional<int> GraphHelper::LastSegmentWithinRounding(int count, float leftover,
                                                          WeightAt weightAt) {
    if (leftover <= static_cast<float>(count + 1) * FLT_EPSILON) {
        for (int i = count - 1; i >= 0; --i) {
            if (weightAt(i) > 0.0f) return i;
        }
    }
    return std::nullopt;
}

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
            int parentId = weights.Choose();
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
