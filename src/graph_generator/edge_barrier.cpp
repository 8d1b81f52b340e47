/*
 * Answers every request for a plain barrier with an exception, so no caller receives a null
 * barrier.
 */
#include "graph_generator/edge_barrier.h"

#include "graph_generator/graph_errors.h"

namespace LevelGeneration::Barriers {

std::unique_ptr<IEdgeBarrier> DefaultBarrier::GenerateBarrier(const Graph::GraphEdge&) {
    throw Graph::NotImplementedError("DefaultBarrier has no shape; build a Jump or a Spike");
}

}  // namespace LevelGeneration::Barriers
