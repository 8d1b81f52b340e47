#pragma once
// A pit of spikes along a level edge: a wall column on each side, continuing the ground, and a
// floor of spikes between them at the walls' bottom row.
#include "graph_generator/edge_barrier.h"
#include "graph_generator/generation_enums.h"

namespace LevelGeneration::Barriers {

class Spike : public DefaultBarrier {
public:
    // length = edge.Length x MaxForwardJumpLength spikes, rounded; the depth is drawn: 1 to 3.
    // An edge that is not level raises Graph::NotImplementedError.
    explicit Spike(const Graph::GraphEdge& edge);

    static std::unique_ptr<IEdgeBarrier> GenerateBarrier(const Graph::GraphEdge& edge);

private:
    void GenerateEnvironment(int length, int heigth, Enums::BarrierDirection direction);
};

}  // namespace LevelGeneration::Barriers
