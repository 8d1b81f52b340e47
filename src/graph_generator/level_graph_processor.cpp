/*
 * Measures the edges of a graph in place. Process stores the difficulty in a static field before
 * the walk, since GetEdgeLength reads it from there for each draw. Every length is written to both
 * half-edges of its edge, so either end reads the same value.
 */
#include "graph_generator/level_graph_processor.h"

#include <algorithm>
#include <string>

#include "engine/util/random.h"
#include "graph_generator/graph_errors.h"

float LevelGraphProcessor::_difficulty = 0.0f;

Graph::Graph<LevelGraphPoint>& LevelGraphProcessor::Process(Graph::Graph<LevelGraphPoint>& graph,
                                                            float difficulty) {
    _difficulty = difficulty;
    SetEdgesLength(graph);
    return graph;
}

void LevelGraphProcessor::SetEdgesLength(Graph::Graph<LevelGraphPoint>& graph) {
    for (int i = 0; i < graph.Count(); ++i) {
        Graph::EdgeList& edges = graph[i].Edges();
        for (Graph::GraphEdge& edge : edges) {
            // Zero marks an unmeasured half-edge. For an edge between points 0 and 2, the draw
            // happens at point 0 and point 2 then skips its half; lengths from an earlier Process
            // call are kept too.
            if (edge.Length != 0.0f) continue;
            float length = GetEdgeLength();
            edge.Length = length;
            Graph::EdgeList& twins = edge.EndPoint().Edges();
            // The twin is recognised by its end point alone, the first match being taken.
            auto twin = std::find_if(twins.begin(), twins.end(), [i](const Graph::GraphEdge& e) {
                return e.EndPoint().Id() == i;
            });
            if (twin == twins.end()) {
                throw Graph::InvalidOperationError(
                    "half-edge " + std::to_string(i) + "->" + std::to_string(edge.EndPoint().Id()) +
                    " has no twin in the list of point " + std::to_string(edge.EndPoint().Id()));
            }
            twin->Length = length;
        }
    }
}

float LevelGraphProcessor::GetEdgeLength() { return Engine::Random::Range(0.1f, _difficulty); }
