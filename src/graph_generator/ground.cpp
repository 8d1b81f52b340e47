/*
 * Lays a row of grass tiles in local coordinates and records the free cells at both its ends. The
 * constructor picks the tile count from the point's anchors, which must be set beforehand; moving
 * the row to its world position is left to the caller.
 */
#include "graph_generator/ground.h"

#include <cstdlib>

#include "engine/util/random.h"
#include "game_core/player_possibility.h"
#include "graph_generator/block_count.h"
#include "graph_generator/platform_direction_solver.h"

namespace LevelGeneration::Platforms {

using Enums::PlatformDirection;
using Level::PlayerPossibility;

Ground::Ground(const LevelGraphPoint& point) {
    int length = 0;
    switch (PlatformDirectionSolver::GetDirection(point)) {
        case PlatformDirection::Right:
        // The upper bound is exclusive, so 3 to 6 tiles.
        case PlatformDirection::Left: length = Engine::Random::Range(3, 7); break;
        case PlatformDirection::Bounded:
            length = TruncateBlocks(Engine::Vec2::Distance(*point.StartPoint, *point.EndPoint),
                                    "platform length");
            break;
    }
    GenerateEnviroment(length);
}

void Ground::GenerateEnviroment(int length) {
    int sign = length >= 0 ? 1 : -1;
    int n = std::abs(CheckBlockCount(length, "platform length"));
    SceneItemList& items = SceneItems();
    for (int k = 0; k < n; ++k) {
        items.emplace_back(
            Engine::Vec2(static_cast<float>(k * sign), 0.0f) * PlayerPossibility::BlockSize,
            Enums::SceneItemType::Grass);
    }
    // Both ends lie one cell outside the tiles: length 3 puts tiles at blocks 0, 1, 2 with ends at
    // -1 and 3, length -3 mirrors that to 0, -1, -2 with ends at 1 and -3.
    SetStartPoint(Engine::Vec2(static_cast<float>(-sign), 0.0f) * PlayerPossibility::BlockSize);
    SetEndPoint(Engine::Vec2(static_cast<float>(sign * n), 0.0f) * PlayerPossibility::BlockSize);
}

}  // namespace LevelGeneration::Platforms
