#pragma once
// A picture of a level graph: the graph itself in graph units above, its tiles in world units
// below, each scaled to the picture's width.
#include <string>
#include <vector>

#include "graph_generator/graph.h"
#include "graph_generator/level_graph_point.h"
#include "graph_generator/scene_item.h"

namespace SkipmoorTool {

struct GraphLine {
    int From;
    int To;
    float Length;
};

// Raises std::runtime_error when the file cannot be written.
void WriteGraphPng(const std::string& path, const Graph::Graph<LevelGraphPoint>& graph,
                   const std::vector<GraphLine>& lines,
                   const LevelGeneration::SceneItemList& tiles);

}  // namespace SkipmoorTool
