/*
 * Turns one half-edge into a barrier: the offset between its end points gives a direction, the
 * direction indexes a fixed table of factories and weights, and one random draw picks the factory
 * that is called with the edge. The table is filled once during static initialization and stays
 * constant afterwards. The direction is settled before the draw, so an edge rejected there uses up
 * no random number.
 */
#include "graph_generator/barrier_direction_solver.h"

#include <cmath>
#include <string>

#include "graph_generator/graph_errors.h"
#include "graph_generator/graph_helper.h"
#include "graph_generator/jump.h"
#include "graph_generator/level_graph_point.h"
#include "graph_generator/spike.h"

using LevelGeneration::Barriers::BarrierFactory;
using LevelGeneration::Barriers::IEdgeBarrier;
using LevelGeneration::Barriers::Jump;
using LevelGeneration::Barriers::Spike;
using LevelGeneration::Enums::BarrierDirection;

const std::array<BarrierDirectionSolver::DirectionActions, 8>
    BarrierDirectionSolver::_directonActions = BarrierDirectionSolver::BuildDirectionActions();

std::array<BarrierDirectionSolver::DirectionActions, 8>
BarrierDirectionSolver::BuildDirectionActions() {
    const std::vector<BarrierFactory> level = {&Spike::GenerateBarrier, &Jump::GenerateBarrier};
    const std::vector<BarrierFactory> sloped = {&Jump::GenerateBarrier};
    // In BarrierDirection order: Right, Left, Upper, Buttom, UpperRight, UpperLeft, ButtomRight,
    // ButtomLeft.
    const std::array<const std::vector<BarrierFactory>*, 8> factories = {
        &level, &level, &sloped, &sloped, &sloped, &sloped, &sloped, &sloped};
    std::array<DirectionActions, 8> actions;
    for (size_t d = 0; d < actions.size(); ++d) {
        actions[d].Factories = *factories[d];
        // Equal weights of 1 become shares that add up to 1, to match a draw in [0, 1]: 0.5 and
        // 0.5 for two factories, 1 for a single one. On a level edge a draw of 0.3 therefore takes
        // the spike and 0.8 the jump.
        actions[d].Weights = Graph::GraphHelper::GetNormolizedBySum(
            std::vector<float>(actions[d].Factories.size(), 1.0f));
    }
    return actions;
}

std::unique_ptr<IEdgeBarrier> BarrierDirectionSolver::GetBarrier(const Graph::GraphEdge& edge) {
    BarrierDirection direction = GetDirection(edge);
    const DirectionActions& actions = _directonActions[static_cast<size_t>(direction)];
    std::optional<int> choice = Graph::GraphHelper::ChooseFromSegments(actions.Weights);
    if (!choice) {
        throw Graph::InvalidOperationError(std::string("no barrier could be chosen for a ") +
                                           LevelGeneration::Enums::NameOf(direction) + " edge");
    }
    return actions.Factories[static_cast<size_t>(*choice)](edge);
}

BarrierDirection BarrierDirectionSolver::GetDirection(const Graph::GraphEdge& edge) {
    const LevelGraphPoint& start = LevelGraphPoint::From(edge.StartPoint());
    const LevelGraphPoint& end = LevelGraphPoint::From(edge.EndPoint());
    // Measured from start to end, so the opposite half-edge yields the opposite direction.
    float dx = end.X - start.X;
    float dy = end.Y - start.Y;
    // Tested before the slopes, so a slight tilt still counts as level: an offset of (2, 0.2) is
    // Right, while (2, 0.5) is UpperRight.
    if (std::fabs(dy) <= 0.3f) {
        if (dx > 0.0f) return BarrierDirection::Right;
        if (dx < 0.0f) return BarrierDirection::Left;
        throw Graph::NotImplementedError("edge " + std::to_string(start.Id()) + "->" +
                                         std::to_string(end.Id()) +
                                         " is level but has no horizontal extent");
    }
    if (dy > 0.0f) {
        if (dx > 0.0f) return BarrierDirection::UpperRight;
        if (dx < 0.0f) return BarrierDirection::UpperLeft;
        return BarrierDirection::Upper;
    }
    if (dx > 0.0f) return BarrierDirection::ButtomRight;
    if (dx < 0.0f) return BarrierDirection::ButtomLeft;
    return BarrierDirection::Buttom;
}
