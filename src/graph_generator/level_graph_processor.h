#pragma once
// Gives every edge of a level graph a random length in [0.1, difficulty], the same on both of its
// half-edges. The barriers turn that length into jump distances, jump heights and pit widths.
#include "graph_generator/graph.h"
#include "graph_generator/level_graph_point.h"

class LevelGraphProcessor {
public:
    // Draws one length per edge, in the order of point id and then of each point's list; a
    // half-edge that already has a length is left to its twin. Returns graph, changed in place.
    static Graph::Graph<LevelGraphPoint>& Process(Graph::Graph<LevelGraphPoint>& graph,
                                                  float difficulty);

private:
    static void SetEdgesLength(Graph::Graph<LevelGraphPoint>& graph);
    static float GetEdgeLength();

    // Upper end of the length range; the last value passed to Process.
    static float _difficulty;
};
