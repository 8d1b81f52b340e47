#pragma once
// What lies along an edge of a level graph: a pit or a gap, built in a local frame whose origin
// is the free cell where the edge leaves its platform.
#include <memory>

#include "graph_generator/graph_edge.h"
#include "graph_generator/scene_item_layout.h"

namespace LevelGeneration::Barriers {

class IEdgeBarrier : public ISceneItemLayout {};

// Builds the barrier for one half-edge whose two ends are LevelGraphPoints.
using BarrierFactory = std::unique_ptr<IEdgeBarrier> (*)(const Graph::GraphEdge& edge);

class DefaultBarrier : public SceneItemLayout<IEdgeBarrier> {
public:
    // The plain barrier has no shape of its own: raises Graph::NotImplementedError.
    static std::unique_ptr<IEdgeBarrier> GenerateBarrier(const Graph::GraphEdge& edge);
};

}  // namespace LevelGeneration::Barriers
