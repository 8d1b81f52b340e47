// The procedural generator: difficulty, the bands of one pass, the finish area and coin removal.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/util/random.h"
#include "flow/session.h"
#include "level_fixture.h"

namespace {

// Piece positions are whole or half multiples of this cell size, so the tests below count in
// columns and heights and multiply by S.
constexpr float S = 1.28f;

struct LevelGenerationTest : LevelFixture {
    // Difficulties of the level number, as the level start sets them.
    void AtLevel(int32_t level) {
        Skipmoor::Session::Instance().PlayLevel(level);
        builder->SetDifficulties();
    }
    // Column and height are in cells. Depth and the Removed flag are not compared, so a piece
    // already marked for destruction still counts as present.
    bool Has(const std::string& name, float column, float height) const {
        const Engine::Vec3 at(S * column, S * height, 0.0f);
        for (const Piece& piece : Pieces()) {
            if (piece.Name == name && std::abs(piece.Position.x - at.x) < 1e-4f &&
                std::abs(piece.Position.y - at.y) < 1e-4f)
                return true;
        }
        return false;
    }
};

// The pairs are the first and last level tested on each step. The edges match (level - 30) / 8 cut
// toward zero: 22 gives -1, 23 to 37 all give 0, and 38 gives 1, which is why the middle step is
// wider than the others.
TEST_F(LevelGenerationTest, DifficultyRisesInStepsOfEightLevels) {
    struct Step {
        int32_t Level;
        float Difficulty;
    };
    for (Step step :
         {Step{1, 0.1022f}, Step{6, 0.1022f}, Step{7, 0.1474f}, Step{14, 0.1474f},
          Step{15, 0.2499f}, Step{22, 0.2499f}, Step{23, 0.5f}, Step{30, 0.5f}, Step{37, 0.5f},
          Step{38, 0.7501f}, Step{45, 0.7501f}, Step{46, 0.8526f}, Step{53, 0.8526f},
          Step{54, 0.8978f}, Step{61, 0.8978f}, Step{62, 0.9222f}, Step{69, 0.9222f}}) {
        AtLevel(step.Level);
        EXPECT_EQ(builder->levelid, step.Level);
        EXPECT_NEAR(builder->difficulties_spike, step.Difficulty, 5e-5f) << step.Level;
        EXPECT_EQ(builder->difficulties_enemy, builder->difficulties_spike);
    }
    // Difficulty is not capped at 1. At the ends of the int32 range it must stay near 0 and 1; a
    // wrapped subtraction would swap the two.
    AtLevel(10078);
    EXPECT_GT(builder->difficulties_spike, 1.0f);
    AtLevel(INT32_MIN);
    EXPECT_NEAR(builder->difficulties_spike, 0.0f, 1e-3f);
    AtLevel(INT32_MAX);
    EXPECT_NEAR(builder->difficulties_spike, 1.0f, 1e-3f);
}

// Each ground column is seven clones from the top down, grass at height 1 and land from 0 to -5,
// so index 7 opens column 6.
TEST_F(LevelGenerationTest, PassWithoutBandLeavesTheCursor) {
    AtLevel(1);
    // r = 0.3 fires nothing; the next pass is plain ground of 5 from column 5.
    Engine::Random::Script({0.3, 0.15, 5});
    builder->Generation();
    std::vector<Piece> pieces = Pieces();
    EXPECT_TRUE(Near(pieces[0], Piece{"Grass", {S * 5, S, 0.0f}}));
    EXPECT_TRUE(Near(pieces[1], Piece{"Land", {S * 5, -0.0f, 0.0f}}));
    EXPECT_TRUE(Near(pieces[6], Piece{"Land", {S * 5, -S * 5, 0.0f}}));
    EXPECT_TRUE(Near(pieces[7], Piece{"Grass", {S * 6, S, 0.0f}}));
}

// The draw of 0.1 lies just under the level 1 difficulty of 0.1022, so the spike pit and the
// enemies fire along with the ground.
TEST_F(LevelGenerationTest, LowDrawFiresGroundSpikePitAndEnemies) {
    AtLevel(1);
    // Band 1 n = 5, band 2 e = 2, band 4 e1 = 1, g = 2, e2 = 1.
    Engine::Random::Script({0.1, 5, 2, 1, 2, 1});
    // Clones are listed in the order they are built, so the indexes below add up the earlier
    // parts. Band 1 takes 5 columns of 7 pieces, 35 in all, and leaves the cursor at column 10.
    builder->Generation();
    std::vector<Piece> pieces = Pieces();
    EXPECT_TRUE(Near(pieces[35], Piece{"Grass", {S * 10, S, 0.0f}}));
    // The pit: spikes over columns 12 and 13 at -2S, land under them and at its edges.
    EXPECT_TRUE(Near(pieces[35 + 14 + 3], Piece{"Spikes", {S * 12, -2 * S, 0.0f}}));
    // Each spike column is four pieces, so the second spike comes four after the first.
    EXPECT_TRUE(Near(pieces[35 + 14 + 3 + 4], Piece{"Spikes", {S * 13, -2 * S, 0.0f}}));
    EXPECT_TRUE(Has("Land", 11, -2));
    EXPECT_TRUE(Has("Land", 12, -3));
    EXPECT_TRUE(Has("Land", 14, -2));
    EXPECT_TRUE(Has("Grass", 15, 1));
    // This sums to 77. The enemies stand half a cell above their grass: 1.5 over the ground at 1,
    // and 5.5 over the ledge at 5.
    const size_t band4 = 35 + 14 + 3 + 8 + 3 + 14;
    EXPECT_EQ(pieces[band4].Name, "Enemy");
    EXPECT_FLOAT_EQ(pieces[band4].Position.x, S * 10);
    EXPECT_FLOAT_EQ(pieces[band4].Position.y, 1.5f * S);
    EXPECT_EQ(pieces[band4 + 1].Name, "Enemy");
    EXPECT_FLOAT_EQ(pieces[band4 + 1].Position.x, S * 16);
    EXPECT_FLOAT_EQ(pieces[band4 + 1].Position.y, 5.5f * S);
    EXPECT_TRUE(Near(pieces[band4 + 2], Piece{"Grass", {S * 16, 5 * S, 0.0f}}));
    EXPECT_TRUE(Near(pieces[band4 + 3], Piece{"Grass", {S * 17, 5 * S, 0.0f}}));
}

// The draws after 0.6 are the lengths of two coin rows, 2 at height 2 and 1 at height 5, both
// starting at column 3.
TEST_F(LevelGenerationTest, DrawOfSixTenthsFiresCoinsNotLedges) {
    AtLevel(1);
    Engine::Random::Script({0.6, 2, 1});
    builder->Generation();
    std::vector<Piece> pieces = Pieces();
    EXPECT_TRUE(Near(pieces[0], Piece{"Coin", {S * 3, 2 * S, 0.0f}}));
    // The block over column 4 at 2S takes the coin's place: the coin is removed.
    EXPECT_TRUE(Near(pieces[1], Piece{"Coin", {S * 4, 2 * S, 0.0f}, true}));
    EXPECT_TRUE(Near(pieces[2], Piece{"Coin", {S * 3, 5 * S, 0.0f}}));
}

TEST_F(LevelGenerationTest, CoinOnAnEnemyLedgeIsRemoved) {
    AtLevel(60);
    // r = 0.7 under the difficulty fires the spike pit (e = 2, the cursor goes to 11), the
    // enemies with a ledge over columns 11 and 12 at 5S, and coins over columns 9 to 11 at 5S.
    Engine::Random::Script({0.7, 2, 1, 2, 1, 2, 3});
    builder->Generation();
    std::vector<Piece> coins = PiecesNamed("Coin");
    EXPECT_TRUE(Near(coins[2], Piece{"Coin", {S * 9, 5 * S, 0.0f}}));
    EXPECT_TRUE(Near(coins[3], Piece{"Coin", {S * 10, 5 * S, 0.0f}}));
    EXPECT_TRUE(Near(coins[4], Piece{"Coin", {S * 11, 5 * S, 0.0f}, true}));
    // This also covers coins from the unscripted passes: a coin is marked removed exactly when
    // grass stands in its cell.
    for (const Piece& coin : coins) {
        const bool inGrass = Has("Grass", coin.Position.x / S, coin.Position.y / S);
        EXPECT_EQ(coin.Removed, inGrass) << coin;
    }
}

TEST_F(LevelGenerationTest, FinishAreaStandsAtTheFinalCursor) {
    AtLevel(1);
    // Every pass needs its own pair of draws, a band choice and a length of 7, since a pass left
    // without one would move the cursor unpredictably.
    for (int i = 0; i < 14; ++i) Engine::Random::Script({0.15, 7});
    builder->Generation();
    // 5 + 14 passes of 7 columns: the cursor ends at 103.
    const float A = 103;
    EXPECT_EQ(PiecesNamed("GoalFlag").at(0).Position.x, S * (A + 11));
    EXPECT_FLOAT_EQ(PiecesNamed("GoalFlag").at(0).Position.y, 1.9f * S);
    EXPECT_FLOAT_EQ(PiecesNamed("Treasure").at(0).Position.x, S * (A - 19));
    EXPECT_TRUE(Has("Grass", A - 20, 10));
    EXPECT_TRUE(Has("Grass", A - 21, 11));
    EXPECT_TRUE(Has("Land", A + 14, 29));
    EXPECT_TRUE(Has("Land", 0, 29));
    EXPECT_TRUE(Has("Grass", 4, 2));
    EXPECT_FALSE(Has("Land", A + 14, 30));
    std::vector<Piece> walls = PiecesNamed("SideWall");
    ASSERT_EQ(walls.size(), 2u);
    EXPECT_FLOAT_EQ(walls[0].Position.y, 22.4f);
    // The size is read from the template, not from a clone, and its height is negative.
    EXPECT_TRUE(Near(builder->SideWall.Root().GetComponent<Engine::SpriteRenderer>()->Size(),
                     Engine::Vec2(12.8f, -34 * S)));
}

// Nothing is scripted here, so the random draws themselves have to repeat for the same level.
TEST_F(LevelGenerationTest, SameLevelTwiceGivesTheSameClones) {
    auto generate = [&] {
        AtLevel(60);
        builder->SetLevelStyle(Level::Enums::LevelStyle::None);
        builder->Generation();
        std::vector<Piece> pieces = Pieces();
        for (size_t i = 0; i < builder->Owner().ChildCount(); ++i)
            world.Destroy(builder->Owner().Child(i));
        // The builder keeps these lists between runs; left filled, they would carry the first
        // run's entries into the second.
        builder->Solid.clear();
        builder->Coins.clear();
        // Destroying only marks the clones. The frame takes them away, so the second run's list
        // holds none of the first.
        world.Frame(0.0);
        return pieces;
    };
    std::vector<Piece> first = generate();
    std::vector<Piece> second = generate();
    // Two empty runs would also be equal, so a minimum size is required first.
    EXPECT_GT(first.size(), 700u);
    EXPECT_EQ(first, second);
}

}  // namespace
