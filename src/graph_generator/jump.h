#pragma once
// A gap without tiles between the platform an edge leaves and the next one: as long as the
// edge's reach forward, as high as its reach upward, whichever of the two its direction needs.
#include "graph_generator/edge_barrier.h"
#include "graph_generator/generation_enums.h"

namespace LevelGeneration::Barriers {

class Jump : public DefaultBarrier {
public:
    // length = edge.Length x MaxForwardJumpLength blocks, at least JumpHeigth;
    // heigth = edge.Length x MaxJumpHeigth blocks; both rounded, halves away from zero.
    explicit Jump(const Graph::GraphEdge& edge);

    static std::unique_ptr<IEdgeBarrier> GenerateBarrier(const Graph::GraphEdge& edge);

private:
    void GenerateEnvironment(int length, int heigth, Enums::BarrierDirection direction);
};

}  // namespace LevelGeneration::Barriers
