/*
 * Checks the conversion of a whole level graph into tiles, done by the constructor of the
 * postprocessor. Starting from the first point it lays a platform, makes a barrier for each
 * outgoing edge from an end of that platform, and starts the next platform at the exit of the
 * barrier. The graph itself is changed on the way: its points receive their anchors and lose the
 * half-edge leading back. The small cases script every draw and compare full tile lists; the
 * larger one checks only what holds for any seed.
 */
#include "graph_generator/level_graph_postprocessor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/util/random.h"
#include "game_core/player_possibility.h"
#include "graph_fixtures.h"
#include "graph_generator/graph_errors.h"
#include "graph_generator/graph_helper.h"
#include "graph_generator/level_graph_processor.h"

namespace {

using Engine::Random;
using Engine::Vec2;
using GraphFixtures::BuildGraph;
using LevelGeneration::LevelGraphPostprocessor;
using LevelGeneration::Enums::SceneItemType;

constexpr float BLOCK = Level::PlayerPossibility::BlockSize;

struct Tile {
    SceneItemType Type;
    int X;
    int Y;
    bool operator==(const Tile&) const = default;
};

std::vector<Tile> TilesOf(const LevelGraphPostprocessor& postprocessor) {
    std::vector<Tile> tiles;
    for (const auto& item : postprocessor.GetSceneItems()) {
        // Positions are sums of floats, so they are rounded to the nearest block here; that they
        // really lie on whole blocks is checked on the grown graphs below.
        tiles.push_back({item.Type, static_cast<int>(std::lround(item.Position.x / BLOCK)),
                         static_cast<int>(std::lround(item.Position.y / BLOCK))});
    }
    return tiles;
}

void ExpectNearBlocks(std::optional<Vec2> anchor, float x, float y) {
    // Stops the helper at an unset anchor, as reading it in the next lines would be undefined.
    ASSERT_TRUE(anchor.has_value());
    EXPECT_NEAR(anchor->x, x * BLOCK, 1e-4f);
    EXPECT_NEAR(anchor->y, y * BLOCK, 1e-4f);
}

std::vector<Tile> Grass(int from, int to) {
    std::vector<Tile> tiles;
    // Both ends are included, so Grass(1, 4) is four tiles, all on row 0.
    for (int x = from; x <= to; ++x) tiles.push_back({SceneItemType::Grass, x, 0});
    return tiles;
}

TEST(LevelGraphPostprocessorTest, PitBetweenTwoPlatforms) {
    auto graph = BuildGraph({{0, 0}, {1, 0}}, {{0, 1}}, 1.0f);
    // Start platform 4 tiles, the edge a pit 2 deep, the second platform 3 tiles.
    Random::Script({4, 0.25, 0.5, 3});
    LevelGraphPostprocessor postprocessor(graph);
    EXPECT_TRUE(Random::ScriptEmpty());

    std::vector<Tile> expected = Grass(1, 4);
    // The start platform fills 1 to 4, so its end anchor is 5, which is also the near wall of the
    // pit. Eight spikes put the far wall at 5 + 9 = 14, the anchor of the second platform, whose
    // own tiles begin one block later at 15.
    for (int y = 0; y >= -2; --y) {
        SceneItemType wall = y == 0 ? SceneItemType::Grass : SceneItemType::Dirt;
        expected.push_back({wall, 5, y});
        expected.push_back({wall, 14, y});
    }
    for (int x = 6; x <= 13; ++x) expected.push_back({SceneItemType::Spike, x, -2});
    for (Tile tile : Grass(15, 17)) expected.push_back(tile);
    EXPECT_EQ(TilesOf(postprocessor), expected);

    ExpectNearBlocks(graph[0].EndPoint, 5, 0);
    ExpectNearBlocks(graph[1].StartPoint, 14, 0);
    ExpectNearBlocks(graph[1].EndPoint, 18, 0);
    // Only the half-edge leading on from the start point is kept. The one leading back is removed,
    // so the walk cannot return along it.
    EXPECT_TRUE(graph[1].Edges().empty());
    EXPECT_EQ(graph[0].Edges().size(), 1u);
    EXPECT_EQ(&postprocessor.GetSceneItems(), &postprocessor.GetSceneItems());
}

TEST(LevelGraphPostprocessorTest, JumpLeavesTheGapEmpty) {
    auto graph = BuildGraph({{0, 0}, {1, 0}}, {{0, 1}}, 1.0f);
    // A choice of 0.75 is a gap, which draws no depth, so one value fewer is needed than for the
    // pit. Length 1.0 makes 8 blocks with the exit 7 on, from 5 to 12, and the next tiles start at
    // 13.
    Random::Script({4, 0.75, 3});
    LevelGraphPostprocessor postprocessor(graph);
    std::vector<Tile> expected = Grass(1, 4);
    for (Tile tile : Grass(13, 15)) expected.push_back(tile);
    EXPECT_EQ(TilesOf(postprocessor), expected);
    ExpectNearBlocks(graph[1].StartPoint, 12, 0);
}

TEST(LevelGraphPostprocessorTest, OnePointIsOnePlatformFromTheFirstBlock) {
    auto graph = BuildGraph({{0, 0}}, {});
    Random::InitState(8);
    LevelGraphPostprocessor postprocessor(graph);
    std::vector<Tile> tiles = TilesOf(postprocessor);
    // The platform length is left to the seed here, between 3 and 6 tiles. Tile 1 comes first as
    // the start anchor is block 0, and the end anchor lies one past the last tile: 3 tiles end at
    // anchor 4.
    ASSERT_GE(tiles.size(), 3u);
    ASSERT_LE(tiles.size(), 6u);
    EXPECT_EQ(tiles, Grass(1, static_cast<int>(tiles.size())));
    ExpectNearBlocks(graph[0].EndPoint, static_cast<float>(tiles.size()) + 1, 0);
}

TEST(LevelGraphPostprocessorTest, LeftwardEdgePlatformEndsBeforeItsAnchor) {
    auto graph = BuildGraph({{0, 0}, {-1, 0}}, {{0, 1}}, 0.5f);
    // Start platform 3 tiles; a jump of 4 to the left from the origin; the left platform 3 tiles.
    Random::Script({3, 0.75, 3});
    LevelGraphPostprocessor postprocessor(graph);
    // The jump leaves from the start anchor at 0 and comes out at -3, which becomes the end anchor
    // of the left platform. Its tiles stop one block before that, at -4, and are listed from left
    // to right like those of any other platform.
    std::vector<Tile> expected = Grass(1, 3);
    for (Tile tile : Grass(-6, -4)) expected.push_back(tile);
    EXPECT_EQ(TilesOf(postprocessor), expected);
    ExpectNearBlocks(graph[1].EndPoint, -3, 0);
    ExpectNearBlocks(graph[1].StartPoint, -7, 0);
}

TEST(LevelGraphPostprocessorTest, VerticalEdgeDrawsItsSide) {
    for (int side : {0, 1}) {
        auto graph = BuildGraph({{0, 0}, {0, 1}}, {{0, 1}}, 0.5f);
        // A jump up 3 blocks (exit 2 up) from the end or from the start of a 3-tile platform.
        Random::Script({3, 0.5, static_cast<double>(side), 3});
        LevelGraphPostprocessor postprocessor(graph);
        EXPECT_TRUE(Random::ScriptEmpty());
        if (side == 0) {
            ExpectNearBlocks(graph[1].StartPoint, 4, 2);
            EXPECT_EQ(TilesOf(postprocessor).back(), (Tile{SceneItemType::Grass, 7, 2}));
        } else {
            ExpectNearBlocks(graph[1].EndPoint, 0, 2);
            EXPECT_EQ(TilesOf(postprocessor).back(), (Tile{SceneItemType::Grass, -1, 2}));
        }
    }
}

TEST(LevelGraphPostprocessorTest, GrownGraphsBecomeTilesOnWholeBlocks) {
    for (int seed = 1; seed <= 30; ++seed) {
        Random::InitState(seed);
        auto graph = Graph::GraphHelper::GenerateLevelGraph<LevelGraphPoint>(80);
        LevelGraphProcessor::Process(graph, 10.0f);
        std::vector<size_t> halfEdges;
        halfEdges.reserve(static_cast<size_t>(graph.Count()));
        // The counts have to be taken before the conversion, which then removes one half-edge from
        // each point but the start point.
        for (int i = 0; i < graph.Count(); ++i) halfEdges.push_back(graph[i].Edges().size());

        LevelGraphPostprocessor postprocessor(graph);
        for (int i = 0; i < graph.Count(); ++i) {
            EXPECT_TRUE(graph[i].StartPoint && graph[i].EndPoint)
                << "seed " << seed << ", point " << i;
            EXPECT_EQ(graph[i].Edges().size() + (i == 0 ? 0 : 1),
                      halfEdges[static_cast<size_t>(i)]);
        }
        for (const auto& item : postprocessor.GetSceneItems()) {
            for (float coordinate : {item.Position.x, item.Position.y}) {
                float blocks = coordinate / BLOCK;
                // The tolerance is in blocks, as the small rounding errors of each shift add up
                // along a chain of platforms and barriers.
                ASSERT_NEAR(blocks, std::round(blocks), 1e-3f) << "seed " << seed;
            }
        }
    }
}

TEST(LevelGraphPostprocessorTest, UnsupportedGeometryEndsTheConversion) {
    // The second point sits level with the start point at the same x.
    auto graph = BuildGraph({{0, 0}, {0, 0.1f}}, {{0, 1}}, 1.0f);
    Random::Script({3});
    // The braces make a temporary object; with round brackets the statement would declare a
    // variable named graph instead.
    EXPECT_THROW(LevelGraphPostprocessor{graph}, Graph::NotImplementedError);
    // The random source outlives the test, so a value left over after the throw would be drawn by
    // the next one.
    Random::ClearScript();
}

}  // namespace
