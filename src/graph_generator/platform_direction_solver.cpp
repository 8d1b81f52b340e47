/*
 * Turns which of a point's two anchors are set into a direction, keeping no state between calls.
 */
#include "graph_generator/platform_direction_solver.h"

#include <string>

#include "graph_generator/graph_errors.h"

using LevelGeneration::Enums::PlatformDirection;

PlatformDirection PlatformDirectionSolver::GetDirection(const LevelGraphPoint& point) {
    // Must be tested first: a point with both anchors would also pass the next test and come out
    // as Right.
    if (point.StartPoint && point.EndPoint) return PlatformDirection::Bounded;
    if (point.StartPoint) return PlatformDirection::Right;
    if (point.EndPoint) return PlatformDirection::Left;
    throw Graph::NotImplementedError("graph point " + std::to_string(point.Id()) +
                                     " has no platform anchor");
}
