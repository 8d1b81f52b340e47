/*
 * Turns an edge into an empty gap described by two end points: the edge's length is scaled to
 * blocks forward and blocks upward, and its direction decides which of the two count and with
 * which sign.
 */
#include "graph_generator/jump.h"

#include <array>

#include "game_core/player_possibility.h"
#include "graph_generator/barrier_direction_solver.h"
#include "graph_generator/block_count.h"

namespace LevelGeneration::Barriers {

namespace {
using Level::PlayerPossibility;

struct ExitSigns {
    int X;
    int Y;
};

// Per direction, in enumeration order: which way the exit lies from the entry, in x and in y.
constexpr std::array<ExitSigns, 8> EXIT_SIGNS = {{
    {1, 0},    // Right
    {-1, 0},   // Left
    {0, 1},    // Upper
    {0, -1},   // Buttom
    {1, 1},    // UpperRight
    {-1, 1},   // UpperLeft
    {1, -1},   // ButtomRight
    {-1, -1},  // ButtomLeft
}};
}  // namespace

Jump::Jump(const Graph::GraphEdge& edge) {
    int length = RoundBlocks(edge.Length * PlayerPossibility::MaxForwardJumpLength, "jump length");
    int heigth = RoundBlocks(edge.Length * PlayerPossibility::MaxJumpHeigth, "jump height");
    // The minimum is cut to whole blocks: were JumpHeigth 2.5, a length of 1 would become 2 and a
    // length of 3 would stay.
    if (PlayerPossibility::JumpHeigth > static_cast<float>(length)) {
        length = static_cast<int>(PlayerPossibility::JumpHeigth);
    }
    GenerateEnvironment(length, heigth, BarrierDirectionSolver::GetDirection(edge));
}

std::unique_ptr<IEdgeBarrier> Jump::GenerateBarrier(const Graph::GraphEdge& edge) {
    return std::make_unique<Jump>(edge);
}

void Jump::GenerateEnvironment(int length, int heigth, Enums::BarrierDirection direction) {
    ExitSigns signs = EXIT_SIGNS[static_cast<size_t>(direction)];
    SetStartPoint({0.0f, 0.0f});
    // The exit lies one block less than the size from the entry: length 5 and heigth 3 give (4,
    // -2) times BlockSize for ButtomRight, but (4, 0) for Right, whose zero sign discards the
    // height.
    SetEndPoint(Engine::Vec2(static_cast<float>(signs.X * (length - 1)),
                             static_cast<float>(signs.Y * (heigth - 1))) *
                PlayerPossibility::BlockSize);
}

}  // namespace LevelGeneration::Barriers
