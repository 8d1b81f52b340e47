#pragma once
// Sorts an edge of a level graph into one of eight directions and picks the barrier along it.
#include <array>
#include <memory>
#include <vector>

#include "graph_generator/edge_barrier.h"
#include "graph_generator/generation_enums.h"
#include "graph_generator/graph_edge.h"

class BarrierDirectionSolver {
public:
    // One of the barriers that the edge's direction allows, chosen with one draw; every barrier
    // of a direction is as likely as the others.
    static std::unique_ptr<LevelGeneration::Barriers::IEdgeBarrier> GetBarrier(
        const Graph::GraphEdge& edge);

    // Level (|dy| <= 0.3) edges are Right or Left, the others lean up or down; a level edge
    // without horizontal extent raises Graph::NotImplementedError. Both ends must be
    // LevelGraphPoints, otherwise std::invalid_argument.
    static LevelGeneration::Enums::BarrierDirection GetDirection(const Graph::GraphEdge& edge);

private:
    struct DirectionActions {
        std::vector<LevelGeneration::Barriers::BarrierFactory> Factories;
        // The factories' weights, normalised by their sum.
        std::vector<float> Weights;
    };

    static std::array<DirectionActions, 8> BuildDirectionActions();

    // Indexed by BarrierDirection.
    static const std::array<DirectionActions, 8> _directonActions;
};
