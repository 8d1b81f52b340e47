#pragma once
// A strip of grass at one point of a level graph.
#include "graph_generator/level_graph_point.h"
#include "graph_generator/point_platform.h"

namespace LevelGeneration::Platforms {

class Ground : public DefaultPlatform {
public:
    // A point anchored at one end draws 3 to 6 tiles; a point anchored at both ends gets as many
    // tiles as its anchors are apart in world units, truncated. A point without anchors raises
    // Graph::NotImplementedError.
    explicit Ground(const LevelGraphPoint& point);

private:
    // length tiles from x 0, rightward when length >= 0, leftward otherwise.
    void GenerateEnviroment(int length);
};

}  // namespace LevelGeneration::Platforms
