/*
 * Weighs points as parents for new children and picks list indexes at random by weight. A draw in
 * [0, 1] can reach the whole list only when the weights add up to about 1, which
 * GetNormolizedBySum arranges for raw weights.
 */
#include "graph_generator/graph_helper.h"

#include <array>
#include <numeric>

#include "engine/util/random.h"

namespace Graph {

float GraphHelper::GetConnectProbability(const IGraphPoint& point) {
    static constexpr std::array<float, 4> WEIGHT_BY_HALF_EDGES = {3.0f, 3.0f, 3.0f, 1.0f};
    size_t halfEdges = point.Edges().size();
    if (halfEdges > 3) return 0.0f;
    // In a grown tree the first half-edge of point 0 already leads to a child, as it has no
    // parent.
    if (halfEdges == 1 && point.Id() == 0) return 0.0f;
    return WEIGHT_BY_HALF_EDGES[halfEdges];
}

std::vector<float> GraphHelper::GetNormolizedBySum(const std::vector<float>& list) {
    float sum = std::accumulate(list.begin(), list.end(), 0.0f);
    std::vector<float> normalised;
    normalised.reserve(list.size());
    for (float value : list) normalised.push_back(value / sum);
    return normalised;
}

std::optional<int> GraphHelper::ChooseFromSegments(const std::vector<float>& list,
                                                   float probability) {
    auto weightAt = [&list](int i) { return list[static_cast<size_t>(i)]; };
    int count = static_cast<int>(list.size());
    float p = probability;
    // With weights 0.2, 0.5, 0.3 and probability 0.6, the first weight leaves 0.4, which fits in
    // 0.5: index 1.
    std::optional<int> index = Segments::WalkFrom(0, count, p, weightAt);
    return index ? index : Segments::LastSegmentWithinRounding(count, p, weightAt);
}

std::optional<int> GraphHelper::ChooseFromSegments(const std::vector<float>& list) {
    return ChooseFromSegments(list, Engine::Random::Range(0.0f, 1.0f));
}

}  // namespace Graph
