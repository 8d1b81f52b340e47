#pragma once
// Tells from which end a point's platform is anchored.
#include "graph_generator/generation_enums.h"
#include "graph_generator/level_graph_point.h"

class PlatformDirectionSolver {
public:
    // Bounded with both anchors, Right with only StartPoint, Left with only EndPoint; a point
    // without anchors raises Graph::NotImplementedError.
    static LevelGeneration::Enums::PlatformDirection GetDirection(const LevelGraphPoint& point);
};
