/*
 * Walks the graph breadth-first and collects world-space tiles, alternating platforms and
 * barriers. A platform needs one anchor to be placed and fills in the other; each barrier then
 * starts at one of these anchors, and its far end becomes an anchor of the neighbour, which joins
 * the next frontier. Removing the neighbour's half-edge back keeps the walk from returning the way
 * it came.
 */
#include "graph_generator/level_graph_postprocessor.h"

#include <algorithm>
#include <vector>

#include "engine/util/random.h"
#include "graph_generator/barrier_direction_solver.h"
#include "graph_generator/ground.h"
#include "graph_generator/platform_direction_solver.h"

namespace LevelGeneration {

using Enums::BarrierDirection;
using Enums::PlatformDirection;

namespace {

void Append(SceneItemList& items, const SceneItemList& more) {
    items.insert(items.end(), more.begin(), more.end());
}

// Whether a barrier in this direction leaves its platform on the left side; a vertical one
// draws its side.
bool LeavesLeft(BarrierDirection direction) {
    switch (direction) {
        case BarrierDirection::Right:
        case BarrierDirection::UpperRight:
        case BarrierDirection::ButtomRight: return false;
        case BarrierDirection::Left:
        case BarrierDirection::UpperLeft:
        case BarrierDirection::ButtomLeft: return true;
        case BarrierDirection::Upper:
        case BarrierDirection::Buttom: break;
    }
    return Engine::Random::Range(0, 2) == 1;
}

}  // namespace

LevelGraphPostprocessor::LevelGraphPostprocessor(Graph::Graph<LevelGraphPoint>& graph) {
    Generate(graph);
}

void LevelGraphPostprocessor::Generate(Graph::Graph<LevelGraphPoint>& graph) {
    // Seeds the walk: a platform cannot be built without an anchor, and a start anchor alone makes
    // the first one run rightward.
    graph[0].StartPoint = Engine::Vec2(0.0f, 0.0f);
    std::vector<LevelGraphPoint*> frontier = {&graph[0]};
    std::vector<LevelGraphPoint*> nextFrontier;
    while (!frontier.empty()) {
        nextFrontier.clear();
        for (LevelGraphPoint* point : frontier) {
            PlacePlatform(*point);
            // The list can shrink under the walk when an edge leads back to its own point.
            for (size_t j = 0; j < point->Edges().size(); ++j) {
                nextFrontier.push_back(&PlaceBarrier(*point, j));
            }
        }
        std::swap(frontier, nextFrontier);
    }
}

void LevelGraphPostprocessor::PlacePlatform(LevelGraphPoint& point) {
    Platforms::Ground ground(point);
    Engine::Vec2 shift;
    // The direction depends on which anchors are set, so it is read here, as in the Ground
    // constructor, before the missing anchor is filled in; afterwards the point would count as
    // bounded.
    switch (PlatformDirectionSolver::GetDirection(point)) {
        case PlatformDirection::Right:
            shift = *point.StartPoint - ground.StartPoint();
            point.EndPoint = shift + ground.EndPoint();
            break;
        case PlatformDirection::Left:
            // Works back from the right end: three tiles span four blocks from free cell to free
            // cell, so the start lies four blocks left of the end.
            point.StartPoint = *point.EndPoint + (ground.StartPoint() - ground.EndPoint());
            shift = *point.StartPoint - ground.StartPoint();
            break;
        case PlatformDirection::Bounded: shift = *point.StartPoint; break;
    }
    Append(_sceneItems, ground.GetShiftedSceneItems(shift));
}

LevelGraphPoint& LevelGraphPostprocessor::PlaceBarrier(LevelGraphPoint& point, size_t j) {
    const Graph::GraphEdge& edge = point.Edges()[j];
    std::unique_ptr<Barriers::IEdgeBarrier> barrier = BarrierDirectionSolver::GetBarrier(edge);
    LevelGraphPoint& next = LevelGraphPoint::From(edge.EndPoint());
    bool left = LeavesLeft(BarrierDirectionSolver::GetDirection(edge));

    // Both anchors are set by now because PlacePlatform ran first for this point. Leaving on the
    // left fixes the neighbour's end, so its platform grows further left; leaving on the right
    // fixes its start.
    Engine::Vec2 anchor = left ? *point.StartPoint : *point.EndPoint;
    Append(_sceneItems, barrier->GetShiftedSceneItems(anchor));
    (left ? next.EndPoint : next.StartPoint) = anchor + barrier->EndPoint();

    // edge may be the half-edge removed here (a loop), so it is not read past this point.
    Graph::EdgeList& back = next.Edges();
    auto twin = std::find_if(back.begin(), back.end(), [&point](const Graph::GraphEdge& e) {
        return e.EndPoint().Id() == point.Id();
    });
    // If the half-edge back stayed, the two points would put each other in the frontier without
    // end.
    if (twin != back.end()) back.erase(twin);
    return next;
}

}  // namespace LevelGeneration
