#include "graph_generator/graph_helper.h"

#include <array>
#include <numeric>

#include "platform/random.h"

namespace Graph {

float GraphHelper::GetConnectProbability(const IGraphPoint& point) {
    static constexpr std::array<float, 4> WEIGHT_BY_HALF_EDGES = {3.0f, 3.0f, 3.0f, 1.0f};
    size_t halfEdges = point.Edges().size();
    if (halfEdges > 3) return 0.0f;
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
    return Walk(static_cast<int>(list.size()), probability,
                [&list](int i) { return list[static_cast<size_t>(i)]; });
}

std::optional<int> GraphHelper::ChooseFromSegments(const std::vector<float>& list) {
    return ChooseFromSegments(list, Engine::Random::Range(0.0f, 1.0f));
}

void GraphHelper::ParentWeights::Add(float weight) {
    _weights.push_back(static_cast<uint8_t>(weight));
    _sum += _weights.back();
}

void GraphHelper::ParentWeights::Set(int id, float weight) {
    uint8_t& slot = _weights[static_cast<size_t>(id)];
    _sum += static_cast<uint8_t>(weight) - slot;
    slot = static_cast<uint8_t>(weight);
}

int GraphHelper::ParentWeights::Choose() const {
    // A float sum of whole weights is exact below 2^24, so the kept sum equals the sum a fresh
    // list would give for any graph of fewer than five million points; the normalised list then
    // holds only these four values.
    float sum = static_cast<float>(_sum);
    const std::array<float, 4> normalised = {0.0f / sum, 1.0f / sum, 2.0f / sum, 3.0f / sum};
    std::optional<int> index =
        Walk(static_cast<int>(_weights.size()), Engine::Random::Range(0.0f, 1.0f),
             [&](int i) { return normalised[_weights[static_cast<size_t>(i)]]; });
    if (!index) {
        throw InvalidOperationError("no parent could be chosen: the parent weights sum to " +
                                    std::to_string(_sum));
    }
    return *index;
}

}  // namespace Graph
