/*
 * Builds a spike pit as tiles in a local frame, with the spike count taken from the edge's length
 * and the depth from a random draw. The constructor works out both and hands them to
 * GenerateEnvironment, which fills the layout's tile list and sets its entry and exit points. A
 * pit to the left is laid out as one to the right and then mirrored.
 */
#include "graph_generator/spike.h"

#include <string>

#include "engine/util/random.h"
#include "game_core/player_possibility.h"
#include "graph_generator/barrier_direction_solver.h"
#include "graph_generator/block_count.h"
#include "graph_generator/graph_errors.h"

namespace LevelGeneration::Barriers {

using Enums::BarrierDirection;
using Enums::SceneItemType;
using Level::PlayerPossibility;

Spike::Spike(const Graph::GraphEdge& edge) {
    int length = RoundBlocks(edge.Length * PlayerPossibility::MaxForwardJumpLength, "pit length");
    float depthDraw = Engine::Random::Range(0.0f, 1.0f);
    // The added block keeps the spikes below the grass row even when the draw rounds to 0.
    int heigth = RoundBlocks(depthDraw * PlayerPossibility::JumpHeigth, "pit depth") + 1;
    GenerateEnvironment(length, heigth, BarrierDirectionSolver::GetDirection(edge));
}

std::unique_ptr<IEdgeBarrier> Spike::GenerateBarrier(const Graph::GraphEdge& edge) {
    return std::make_unique<Spike>(edge);
}

void Spike::GenerateEnvironment(int length, int heigth, BarrierDirection direction) {
    if (direction != BarrierDirection::Right && direction != BarrierDirection::Left) {
        throw Graph::NotImplementedError(std::string("a spike pit needs a level edge, not a ") +
                                         Enums::NameOf(direction) + " one");
    }
    auto at = [](int x, int y) {
        return Engine::Vec2(static_cast<float>(x), static_cast<float>(y)) *
               PlayerPossibility::BlockSize;
    };
    SceneItemList& items = SceneItems();
    // With length 3 and depth 2, the walls stand in columns 0 and 4 over rows 0 to -2 and the
    // spikes fill columns 1 to 3 of row -2: 9 tiles.
    for (int row = 0; row <= heigth; ++row) {
        SceneItemType type = row == 0 ? SceneItemType::Grass : SceneItemType::Dirt;
        items.emplace_back(at(0, -row), type);
        items.emplace_back(at(length + 1, -row), type);
    }
    for (int k = 1; k <= length; ++k) items.emplace_back(at(k, -heigth), SceneItemType::Spike);

    SetStartPoint({0.0f, 0.0f});
    if (direction == BarrierDirection::Right) {
        SetEndPoint(at(length + 1, 0));
        return;
    }
    SetEndPoint(at(-(length + 1), 0));
    for (SceneItem& item : items) item.Position.x = -item.Position.x;
}

}  // namespace LevelGeneration::Barriers
