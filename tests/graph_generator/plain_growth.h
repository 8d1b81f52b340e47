#pragma once
// The growth of a graph the plain way: every step rebuilds and normalises the whole weight list,
// and every new point scans every earlier position. The generator's cell hash and kept parent
// weights must make exactly its choices.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/util/random.h"
#include "graph_generator/graph_helper.h"
#include "graph_generator/level_graph_point.h"

namespace PlainGrowth {

using Engine::Random;
using Graph::GraphHelper;

inline bool ScanFindsCloserThanOne(const std::vector<std::array<float, 2>>& positions, float x,
                                   float y, int exemptIndex) {
    for (size_t k = 0; k < positions.size(); ++k) {
        if (static_cast<int>(k) == exemptIndex) continue;
        float dy = y - positions[k][1];
        float dx = x - positions[k][0];
        if (std::sqrt(static_cast<double>(dy * dy + dx * dx)) < 1.0) return true;
    }
    return false;
}

// A point that places itself as LevelGraphPoint does, checking against every earlier position.
class ScanPoint final : public Graph::IGraphPoint {
public:
    int Id() const override { return _id; }
    void SetId(int id) override { _id = id; }
    Graph::EdgeList& Edges() override { return _edges; }
    const Graph::EdgeList& Edges() const override { return _edges; }
    void SetEdges(Graph::EdgeList edges) override { _edges = std::move(edges); }
    void SetAsStartPoint() override {
        _positions.clear();
        _positions.push_back({0.0f, 0.0f});
    }
    bool MakeGeneratingAction(Graph::IGraphPoint& parent) override {
        auto& from = static_cast<ScanPoint&>(parent);
        float angle = Random::Range(0.0f, 6.2831855f);
        float x = from.X + static_cast<float>(std::cos(static_cast<double>(angle)));
        float y = from.Y + static_cast<float>(std::sin(static_cast<double>(angle)));
        if (ScanFindsCloserThanOne(_positions, x, y, from.Id())) return false;
        X = x;
        Y = y;
        _positions.push_back({x, y});
        return true;
    }
    float GetConnectionProbability(Graph::IGraphPoint&) const override { return 0.0f; }

    float X = 0.0f;
    float Y = 0.0f;

private:
    static inline std::vector<std::array<float, 2>> _positions;
    int _id = 0;
    Graph::EdgeList _edges;
};

// The growth as first written: every step rebuilds and normalises the whole weight list.
inline Graph::Graph<ScanPoint> GrowPlainly(int totalEdgesCount) {
    Graph::Graph<ScanPoint> graph;
    auto start = std::make_unique<ScanPoint>();
    start->SetAsStartPoint();
    graph.AddPoint(std::move(start));
    for (int step = 0; step < totalEdgesCount; ++step) {
        for (;;) {
            std::vector<float> weights;
            weights.reserve(static_cast<size_t>(graph.Count()));
            for (int i = 0; i < graph.Count(); ++i) {
                weights.push_back(GraphHelper::GetConnectProbability(graph[i]));
            }
            int parent =
                GraphHelper::ChooseFromSegments(GraphHelper::GetNormolizedBySum(weights)).value();
            auto point = std::make_unique<ScanPoint>();
            if (!point->MakeGeneratingAction(graph[parent])) continue;
            graph.AddPoint(std::move(point), parent);
            break;
        }
    }
    return graph;
}

// Grows `seeds` graphs of `edges` edges both ways, from seeds 0 on, and fails at the first point
// where they part.
inline void ExpectSameGrowth(int seeds, int edges) {
    for (int seed = 0; seed < seeds; ++seed) {
        Random::InitState(seed);
        auto grown = GraphHelper::GenerateLevelGraph<LevelGraphPoint>(edges);
        float grownNext = Random::Value();
        Random::InitState(seed);
        auto plain = GrowPlainly(edges);
        ASSERT_EQ(Random::Value(), grownNext) << "seed " << seed << ": draw counts differ";
        for (int i = 1; i <= edges; ++i) {
            ASSERT_EQ(grown[i].X, plain[i].X) << "seed " << seed << ", point " << i;
            ASSERT_EQ(grown[i].Y, plain[i].Y) << "seed " << seed << ", point " << i;
            ASSERT_EQ(grown[i].Edges()[0].EndPoint().Id(), plain[i].Edges()[0].EndPoint().Id());
        }
    }
}

}  // namespace PlainGrowth
