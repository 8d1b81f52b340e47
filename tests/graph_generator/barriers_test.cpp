/*
 * Checks how single edges of a level graph become barriers and how points become strips of ground,
 * before whole graphs are converted. An edge is first sorted into a direction, which decides with
 * a random draw whether a pit or a gap is made; the barrier then gives its tiles and the exit
 * where the next piece starts. A point's anchors likewise decide which way its ground grows. The
 * random source is shared by all tests, so they script the draws they depend on, in the order the
 * code takes them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/util/random.h"
#include "game_core/player_possibility.h"
#include "graph_fixtures.h"
#include "graph_generator/barrier_direction_solver.h"
#include "graph_generator/graph_errors.h"
#include "graph_generator/ground.h"
#include "graph_generator/jump.h"
#include "graph_generator/platform_direction_solver.h"
#include "graph_generator/spike.h"

namespace {

using Engine::Random;
using Engine::Vec2;
using GraphFixtures::BuildGraph;
using LevelGeneration::SceneItemList;
using LevelGeneration::Barriers::Jump;
using LevelGeneration::Barriers::Spike;
using LevelGeneration::Enums::BarrierDirection;
using LevelGeneration::Enums::PlatformDirection;
using LevelGeneration::Enums::SceneItemType;
using LevelGeneration::Platforms::Ground;

constexpr float BLOCK = Level::PlayerPossibility::BlockSize;

// A position in blocks as world units.
Vec2 Blocks(int x, int y) { return Vec2(static_cast<float>(x), static_cast<float>(y)) * BLOCK; }

struct Tile {
    SceneItemType Type;
    int X;
    int Y;
    bool operator==(const Tile&) const = default;
};

// The items in blocks; each position must be a whole number of blocks.
std::vector<Tile> InBlocks(const SceneItemList& items) {
    std::vector<Tile> tiles;
    for (const auto& item : items) {
        // Rounding alone would hide an item lying between two blocks, so the rounded position is
        // turned back into world units and compared with the real one.
        Tile tile{item.Type, static_cast<int>(std::lround(item.Position.x / BLOCK)),
                  static_cast<int>(std::lround(item.Position.y / BLOCK))};
        EXPECT_EQ(item.Position, Blocks(tile.X, tile.Y));
        tiles.push_back(tile);
    }
    return tiles;
}

// A graph of the origin and one end point, joined by an edge of the given length.
Graph::Graph<LevelGraphPoint> EdgeTo(float x, float y, float length = 0.5f) {
    // The half-edge that leaves the origin is graph[0].Edges()[0], the one the tests use; the
    // half-edge at the other point gets the same length.
    return BuildGraph({{0, 0}, {x, y}}, {{0, 1}}, length);
}

TEST(BarrierDirectionSolverTest, SortsEdgesIntoEightDirections) {
    struct Case {
        float X;
        float Y;
        BarrierDirection Expected;
    };
    // An edge is level while its rise or fall stays small: with x at 1, a rise of 0.3 is still
    // Right and 0.31 is already UpperRight. The fall of 0.28 in the fourth row is within the limit
    // too, hence Left.
    const Case cases[] = {
        {1, 0.3f, BarrierDirection::Right},
        {1, 0.31f, BarrierDirection::UpperRight},
        {0, 1, BarrierDirection::Upper},
        {-0.96f, -0.28f, BarrierDirection::Left},
        {-0.5f, 0.8f, BarrierDirection::UpperLeft},
        {0, -1, BarrierDirection::Buttom},
        {0.5f, -0.8f, BarrierDirection::ButtomRight},
        {-0.5f, -0.8f, BarrierDirection::ButtomLeft},
    };
    for (const Case& c : cases) {
        auto graph = EdgeTo(c.X, c.Y);
        EXPECT_EQ(BarrierDirectionSolver::GetDirection(graph[0].Edges()[0]), c.Expected)
            << c.X << ", " << c.Y;
    }
    // A rise of 0.2 counts as level, but with no difference in x the edge points neither right nor
    // left, so it has no direction.
    auto flat = EdgeTo(0, 0.2f);
    EXPECT_THROW(BarrierDirectionSolver::GetDirection(flat[0].Edges()[0]),
                 Graph::NotImplementedError);
}

TEST(BarrierDirectionSolverTest, LevelEdgesGetAPitOrAGapOthersAGap) {
    auto level = EdgeTo(1, 0);
    // The first edge takes two values: 0.5 is the highest draw seen here to choose a pit, and 0.0
    // then sets the depth of that pit. The second edge takes only 0.51, which chooses the gap, as
    // a gap has no depth to draw.
    Random::Script({0.5, 0.0, 0.51});
    EXPECT_NE(dynamic_cast<Spike*>(BarrierDirectionSolver::GetBarrier(level[0].Edges()[0]).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<Jump*>(BarrierDirectionSolver::GetBarrier(level[0].Edges()[0]).get()),
              nullptr);
    // A sloped edge draws its choice all the same.
    auto sloped = EdgeTo(0.5f, 0.8f);
    // On a level edge 0.1 would choose a pit. Here the result is a gap whatever the value, yet the
    // value must be used up, or the draws for everything after this edge would shift by one.
    Random::Script({0.1});
    EXPECT_NE(dynamic_cast<Jump*>(BarrierDirectionSolver::GetBarrier(sloped[0].Edges()[0]).get()),
              nullptr);
    EXPECT_TRUE(Random::ScriptEmpty());
    EXPECT_THROW(LevelGeneration::Barriers::DefaultBarrier::GenerateBarrier(level[0].Edges()[0]),
                 Graph::NotImplementedError);
}

TEST(JumpTest, ExitFollowsLengthHeightAndDirection) {
    struct Case {
        float X;
        float Y;
        float Length;
        Vec2 Exit;
    };
    // The exit lies one block short of the rounded size: length 0.5 gives 4 blocks across and 3 up
    // or down, so the exit is 3 across and 2 up or down. Diagonals use both sizes, level edges
    // only the first and vertical ones only the second. The slope itself has no effect, so (0.5,
    // -0.8) ends at (3, -2).
    const Case cases[] = {
        {1, 0, 0.5f, Blocks(3, 0)},  // length 4, heigth 3 (2.5 rounds up)
        {-1, 0, 0.5f, Blocks(-3, 0)},       {-0.5f, 0.8f, 0.5f, Blocks(-3, 2)},
        {0.5f, -0.8f, 0.5f, Blocks(3, -2)}, {0, 1, 0.5f, Blocks(0, 2)},
        {0, -1, 1.0f, Blocks(0, -4)},       {1, 0, 0.1f, Blocks(1, 0)},  // length 1 raised to 2
    };
    for (const Case& c : cases) {
        auto graph = EdgeTo(c.X, c.Y, c.Length);
        Jump jump(graph[0].Edges()[0]);
        EXPECT_EQ(jump.StartPoint(), Vec2(0, 0));
        EXPECT_EQ(jump.EndPoint(), c.Exit) << c.X << ", " << c.Y << " length " << c.Length;
        EXPECT_TRUE(jump.SceneItems().empty());
    }
}

TEST(SpikeTest, PitBetweenTwoWallsToTheRightOrMirroredLeft) {
    // Length 1.0 makes 8 spikes between walls at 0 and 9, and the draw of 0.5 makes the pit 2
    // deep, with the spikes on the lowest row. The order counts in the comparison: both walls row
    // by row from the top, then the spikes outward from the start.
    const std::vector<Tile> right = {
        {SceneItemType::Grass, 0, 0},  {SceneItemType::Grass, 9, 0},  {SceneItemType::Dirt, 0, -1},
        {SceneItemType::Dirt, 9, -1},  {SceneItemType::Dirt, 0, -2},  {SceneItemType::Dirt, 9, -2},
        {SceneItemType::Spike, 1, -2}, {SceneItemType::Spike, 2, -2}, {SceneItemType::Spike, 3, -2},
        {SceneItemType::Spike, 4, -2}, {SceneItemType::Spike, 5, -2}, {SceneItemType::Spike, 6, -2},
        {SceneItemType::Spike, 7, -2}, {SceneItemType::Spike, 8, -2},
    };
    std::vector<Tile> left = right;
    // Only x changes sign, so the left pit must list its tiles in the same order, from the start
    // wall outward.
    for (Tile& tile : left) tile.X = -tile.X;

    for (float x : {1.0f, -1.0f}) {
        auto graph = EdgeTo(x, 0, 1.0f);
        Random::Script({0.5});
        Spike spike(graph[0].Edges()[0]);
        EXPECT_EQ(InBlocks(spike.SceneItems()), x > 0 ? right : left);
        EXPECT_EQ(spike.StartPoint(), Vec2(0, 0));
        EXPECT_EQ(spike.EndPoint(), Blocks(x > 0 ? 9 : -9, 0));
    }
}

TEST(SpikeTest, ZeroLengthPitIsTwoWallsAndSlopesAreRefused) {
    auto graph = EdgeTo(1, 0, 0.0f);
    // The lowest draw still gives a depth of 1, so each wall keeps one dirt tile under its grass.
    // With no spikes between them the walls stand side by side.
    Random::Script({0.0});
    Spike spike(graph[0].Edges()[0]);
    EXPECT_EQ(InBlocks(spike.SceneItems()), (std::vector<Tile>{{SceneItemType::Grass, 0, 0},
                                                               {SceneItemType::Grass, 1, 0},
                                                               {SceneItemType::Dirt, 0, -1},
                                                               {SceneItemType::Dirt, 1, -1}}));

    auto sloped = EdgeTo(0.5f, 0.8f);
    Random::Script({0.5});
    EXPECT_THROW(Spike{sloped[0].Edges()[0]}, Graph::NotImplementedError);
}

TEST(BarrierSizeTest, LengthBeyondTheSupportedBlockCountIsAnError) {
    // Converting a float this large, or NaN, to an integer is undefined in C++, so the size has to
    // be refused before the conversion. NaN needs its own case because every ordered comparison
    // with it is false.
    auto graph = EdgeTo(1, 0, 1e30f);
    EXPECT_THROW(Jump{graph[0].Edges()[0]}, std::out_of_range);
    graph[0].Edges()[0].Length = NAN;
    EXPECT_THROW(Jump{graph[0].Edges()[0]}, std::out_of_range);
}

TEST(GroundTest, StripGrowsFromItsAnchorEitherWay) {
    LevelGraphPoint point;
    point.StartPoint = Vec2(0, 0);
    // The size of the draw is the number of tiles and its sign the side they grow to: 4 fills
    // blocks 0 to 3, and -3 fills 0 to -2. The strip's own ends lie one block outside its tiles,
    // at -1 and 4, then at 1 and -3.
    Random::Script({4, -3});
    Ground right(point);
    EXPECT_EQ(InBlocks(right.SceneItems()), (std::vector<Tile>{{SceneItemType::Grass, 0, 0},
                                                               {SceneItemType::Grass, 1, 0},
                                                               {SceneItemType::Grass, 2, 0},
                                                               {SceneItemType::Grass, 3, 0}}));
    EXPECT_EQ(right.StartPoint(), Blocks(-1, 0));
    EXPECT_EQ(right.EndPoint(), Blocks(4, 0));

    Ground mirrored(point);
    EXPECT_EQ(InBlocks(mirrored.SceneItems()), (std::vector<Tile>{{SceneItemType::Grass, 0, 0},
                                                                  {SceneItemType::Grass, -1, 0},
                                                                  {SceneItemType::Grass, -2, 0}}));
    EXPECT_EQ(mirrored.StartPoint(), Blocks(1, 0));
    EXPECT_EQ(mirrored.EndPoint(), Blocks(-3, 0));
}

TEST(GroundTest, BoundedStripSpansItsAnchorsInWorldUnitsAndDrawsNothing) {
    LevelGraphPoint point;
    point.StartPoint = Vec2(1, 0);
    point.EndPoint = Vec2(6.5f, 0);
    // Takes the value that seed 3 gives first, then seeds again: if the strip drew anything, the
    // value after it would differ.
    Random::InitState(3);
    float next = Random::Value();
    Random::InitState(3);
    Ground ground(point);
    EXPECT_EQ(ground.SceneItems().size(), 5u);
    EXPECT_EQ(Random::Value(), next);
}

TEST(PlatformDirectionSolverTest, DirectionComesFromTheAnchorsSet) {
    // One point passes through all four combinations of anchors: none is an error, only an end
    // grows left, both are bounded, and only a start grows right.
    LevelGraphPoint point;
    EXPECT_THROW(PlatformDirectionSolver::GetDirection(point), Graph::NotImplementedError);
    point.EndPoint = Vec2(0, 0);
    EXPECT_EQ(PlatformDirectionSolver::GetDirection(point), PlatformDirection::Left);
    point.StartPoint = Vec2(0, 0);
    EXPECT_EQ(PlatformDirectionSolver::GetDirection(point), PlatformDirection::Bounded);
    point.EndPoint.reset();
    EXPECT_EQ(PlatformDirectionSolver::GetDirection(point), PlatformDirection::Right);
}

TEST(SceneItemLayoutTest, ShiftMovesTheOwnListInPlaceEachTime) {
    LevelGraphPoint point;
    point.StartPoint = Vec2(0, 0);
    Random::Script({3});
    Ground ground(point);
    // The call moves the strip's own tiles and returns that same list, so two shifts by (1, 2) add
    // up to (2, 4). Code that places a strip must therefore shift it just once. The strip's start
    // and end do not move with the tiles.
    SceneItemList& first = ground.GetShiftedSceneItems(Vec2(1, 2));
    SceneItemList& second = ground.GetShiftedSceneItems(Vec2(1, 2));
    EXPECT_EQ(&first, &ground.SceneItems());
    EXPECT_EQ(&second, &first);
    EXPECT_FLOAT_EQ(second[2].Position.x, 2 * BLOCK + 2);
    EXPECT_FLOAT_EQ(second[2].Position.y, 4);
    EXPECT_EQ(ground.StartPoint(), Blocks(-1, 0));
}

}  // namespace
