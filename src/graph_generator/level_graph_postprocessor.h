#pragma once
// Turns a grown and processed level graph into the tiles of a level: a grass platform at every
// point and a pit or a gap along every edge, walked breadth-first from the start point so that
// each barrier's exit anchors the next platform.
#include "graph_generator/graph.h"
#include "graph_generator/level_graph_point.h"
#include "graph_generator/scene_item.h"

namespace LevelGeneration {

class LevelGraphPostprocessor {
public:
    // Converts graph at once. The graph is changed: every point reached gets both anchors, and
    // each point loses the half-edge back to the point it was reached from.
    explicit LevelGraphPostprocessor(Graph::Graph<LevelGraphPoint>& graph);

    // The tiles, level by level from the start point: each point's platform, then the barriers on
    // its edges in edge order.
    const SceneItemList& GetSceneItems() const { return _sceneItems; }

private:
    void Generate(Graph::Graph<LevelGraphPoint>& graph);
    void PlacePlatform(LevelGraphPoint& point);
    // Lays the barrier along the j-th half-edge of point; returns the point it leads to.
    LevelGraphPoint& PlaceBarrier(LevelGraphPoint& point, size_t j);

    SceneItemList _sceneItems;
};

}  // namespace LevelGeneration
