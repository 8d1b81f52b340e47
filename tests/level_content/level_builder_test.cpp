// Placing a loaded level: the pieces of each cell kind, the player, and the walls around it.
#include <gtest/gtest.h>

#include "engine/util/random.h"
#include "level_content/level_errors.h"
#include "level_content/level_loader.h"
#include "level_content/level_style_handler.h"
#include "level_fixture.h"

using Level::Enums::LevelItemType;
using Level::Enums::LevelStyle;

namespace {

// The builder and the player come from LevelFixture. The helper below shares its name with the
// namespace Level, which compiles because a name in front of :: is looked up among namespaces and
// types only, never functions.
struct LevelBuilderTest : LevelFixture {
    // A level from content text with two captions and no goals.
    static Level::LevelStructure Level(const std::string& content) {
        return LevelLoader::LevelLoader::LoadTexts(
            content, "content", R"({"LevelStyle": 1, "TableCaptions": ["zero", "one"],
                                    "LevelGoals": []})",
            "settings");
    }
};

TEST_F(LevelBuilderTest, OffsetsMoveThePieceAndTheItem) {
    // Cells are 1.28 apart and rows go down from y = 0. The enemy in row 1, column 2 would stand
    // at (2.56, -1.28) and is set 0.64 lower, at -1.92. The flag and the treasure of row 2 start
    // from -2.56 and go down by 0.128 and 0.64.
    Level::LevelStructure level = Level("0;0;0\r\n0;0;1\r\n88;0;6\r\n");
    builder->BuildLevel(level);
    ASSERT_EQ(PiecesNamed("Enemy").size(), 1u);
    EXPECT_EQ(PiecesNamed("Enemy")[0].Position, Engine::Vec3(2.56f, -1.92f, 0.0f));
    // Row 1, column 2 of three columns is item 1 * 3 + 2 = 5. The build writes the shifted
    // position back into the level it was given, so the item and its piece agree.
    EXPECT_EQ(level.levelItems[5].Position, Engine::Vec2(2.56f, -1.92f));
    EXPECT_FLOAT_EQ(PiecesNamed("GoalFlag").at(0).Position.y, -2.56f - 0.128f);
    EXPECT_FLOAT_EQ(PiecesNamed("Treasure").at(0).Position.y, -2.56f - 0.64f);
}

TEST_F(LevelBuilderTest, EveryCellKindHasItsTemplate) {
    Level::LevelStructure level = Level("1;2;5;6;7;9;10;88;101;200\r\n");
    builder->BuildLevel(level);
    std::vector<std::string> names;
    for (const Piece& piece : Pieces()) names.push_back(piece.Name);
    // The cells' own pieces come first, in cell order, and the other pieces follow. Were there
    // fewer than ten, resize would pad with empty names and the comparison would fail.
    names.resize(10);
    EXPECT_EQ(names, (std::vector<std::string>{"Enemy", "Spikes", "Coin", "Treasure", "ExtraLife",
                                               "Grass", "Grass", "GoalFlag", "Sign", "Goal"}));
    EXPECT_EQ(PiecesNamed("CollisionlessBlock").size(), 10u);
}

TEST_F(LevelBuilderTest, SignsShowTheirCaptionAndGoalsTheirKind) {
    // A sign's caption index is its kind less 101, so 102 shows caption 1 and 101 caption 0. Goals
    // are placed from their cells although this level's LevelGoals list is empty.
    Level::LevelStructure level = Level("102;202;101;207;102\r\n");
    builder->BuildLevel(level);
    std::vector<std::string> messages;
    std::vector<const std::string*> texts;
    std::vector<LevelItemType> kinds;
    const Engine::SceneObject& owner = builder->Owner();
    for (size_t i = 0; i < owner.ChildCount(); ++i) {
        if (auto* sign = owner.Child(i).GetComponent<Skipmoor::InteractiveSignController>()) {
            // A sign without a message ends the test here, before the pointer is followed.
            ASSERT_TRUE(sign->Message);
            messages.push_back(*sign->Message);
            // The address is kept as well as the text, because equal texts alone would not show
            // that two signs share one string.
            texts.push_back(sign->Message.get());
        }
        if (auto* goal = owner.Child(i).GetComponent<Skipmoor::InteractiveGoalController>())
            kinds.push_back(goal->Type);
    }
    EXPECT_EQ(messages, (std::vector<std::string>{"one", "zero", "one"}));
    // The signs of one caption share its text rather than each holding a copy.
    EXPECT_EQ(texts[0], texts[2]);
    EXPECT_EQ(kinds, (std::vector<LevelItemType>{LevelItemType::MoneyBag, LevelItemType::Map}));
}

TEST_F(LevelBuilderTest, PlayerGoesToTheLastStartCell) {
    // The later start cell, in row 1 and column 2, wins: 2 * 1.28 = 2.56 across and 1.28 down.
    Level::LevelStructure level = Level("66;0;0\r\n0;0;66\r\n9;9;9\r\n");
    builder->BuildLevel(level);
    EXPECT_EQ(player->Position(), Engine::Vec3(2.56f, -1.28f, 0.0f));
}

TEST_F(LevelBuilderTest, WithoutStartCellThePlayerStaysAndPlacesTheBackdrop) {
    Level::LevelStructure level = Level("0;0;0\r\n9;9;9\r\n");
    builder->BuildLevel(level);
    EXPECT_EQ(player->Position(), Engine::Vec3(2.56f, 2.56f, 0.0f));
    // The backdrop hangs 2.3 below the player, wherever the player stands; here that gives 2.56 -
    // 2.3 = 0.26.
    EXPECT_FLOAT_EQ(PiecesNamed("Background").at(0).Position.y, 2.56f - 2.3f);
}

TEST_F(LevelBuilderTest, WallsFrameAThreeByTwoLevel) {
    Level::LevelStructure level = Level("0;66;0\r\n10;10;2\r\n");
    builder->BuildLevel(level);
    std::vector<Piece> walls = PiecesNamed("SideWall");
    ASSERT_EQ(walls.size(), 2u);
    // A side wall is 12.8 wide and touches the level's outer edge. The first column's edge is at
    // -0.64, so the left centre is -0.64 - 6.4 = -7.04; the last column's edge is at 3.2, so the
    // right centre is 3.2 + 6.4 = 9.6. The wall is 7.68 high with its top level with the first
    // row's, so its centre is 0.64 - 3.84 = -3.2.
    EXPECT_NEAR(walls[0].Position.x, -7.04f, 1e-5f);
    EXPECT_NEAR(walls[0].Position.y, -3.2f, 1e-5f);
    EXPECT_NEAR(walls[1].Position.x, 9.6f, 1e-5f);
    EXPECT_NEAR(walls[1].Position.y, -3.2f, 1e-5f);
    // The size is read from the template's root, not from the walls placed in the level.
    EXPECT_TRUE(Near(builder->SideWall.Root().GetComponent<Engine::SpriteRenderer>()->Size(),
                     Engine::Vec2(12.8f, 7.68f)));
    // The player stands at the start cell, y = 0; the back wall reaches down to the last row.
    const float backHeight = 0.0f + 1.28f * 6.0f;
    // The width is the last column's x of 2.56 plus two side walls of 12.8, which makes 28.16.
    EXPECT_TRUE(Near(builder->BackWall.Root().GetComponent<Engine::SpriteRenderer>()->Size(),
                     Engine::Vec2(2.56f + 25.6f, backHeight)));
    Piece back = PiecesNamed("BackWall").at(0);
    EXPECT_NEAR(back.Position.x, (28.16f + 1.28f) * 0.5f - 12.8f, 1e-5f);
    EXPECT_NEAR(back.Position.y, -(1.28f + backHeight) * 0.5f - 1.3f, 1e-5f);
    EXPECT_FLOAT_EQ(back.Position.z, 2.31f);
    Piece backdrop = PiecesNamed("Background").at(0);
    EXPECT_TRUE(Near(backdrop, Piece{"Background", {-12.8f, -2.3f, 2.57f}}));
    // The style has no backdrop picture here: a backdrop of no height.
    EXPECT_EQ(builder->Background.Root().GetComponent<Engine::SpriteRenderer>()->Size().y, 0.0f);
}

TEST_F(LevelBuilderTest, UnknownCellKindStopsTheBuildWithoutWalls) {
    Level::LevelStructure level = Level("9;9;3;9\r\n");
    // Kind 3 has no piece. The two cells before it are already placed and stay, while the cell
    // after it and the walls are never reached.
    EXPECT_THROW(builder->BuildLevel(level), Level::NotImplementedError);
    EXPECT_EQ(Pieces().size(), 2u);
    EXPECT_TRUE(PiecesNamed("SideWall").empty());
}

TEST_F(LevelBuilderTest, MissingCaptionStopsTheBuild) {
    Level::LevelStructure level = LevelLoader::LevelLoader::LoadTexts(
        "9;101;102\r\n", "content", R"({"LevelStyle": 1, "TableCaptions": ["only"],
                                        "LevelGoals": []})",
        "settings");
    // Kind 101 finds the only caption and its sign stays placed; kind 102 asks for caption 1 and
    // stops the build.
    EXPECT_THROW(builder->BuildLevel(level), Level::IndexError);
    EXPECT_EQ(PiecesNamed("Sign").size(), 1u);
    EXPECT_TRUE(PiecesNamed("SideWall").empty());
}

TEST_F(LevelBuilderTest, MissingTemplateOrPlayerIsAClearError) {
    Level::LevelStructure level = Level("5\r\n");
    builder->Coin = Engine::Prefab();
    try {
        builder->BuildLevel(level);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Level_generate: the Coin template is not set");
    }
    // Under another name the player is no longer found, and a start cell needs one. The coin
    // template is still unset, which does not matter to a level without coins.
    player->SetName("Someone");
    Level::LevelStructure start = Level("66\r\n");
    EXPECT_THROW(builder->BuildLevel(start), std::runtime_error);
}

TEST_F(LevelBuilderTest, RandomStyleIsDrawnRightAfterSeeding) {
    builder->levelid = 41;
    builder->SetLevelStyle(LevelStyle::None);
    const LevelStyle first = Level::LevelStyleHandler::Style();
    const float nextDraw = Engine::Random::Value();
    // Another seed disturbs the generator, so the same style and the same next draw can only come
    // from SetLevelStyle seeding it again from levelid.
    Engine::Random::InitState(7);
    builder->SetLevelStyle(LevelStyle::None);
    EXPECT_EQ(Level::LevelStyleHandler::Style(), first);
    EXPECT_EQ(Engine::Random::Value(), nextDraw);
    Engine::Random::InitState(41);
    // Seeding by hand with the level's id shows that the style is the very first draw after the
    // seed, with nothing drawn in between.
    EXPECT_EQ(static_cast<int32_t>(first), Engine::Random::Range(0, 7));
    builder->SetLevelStyle(LevelStyle::Cave);
    EXPECT_EQ(Level::LevelStyleHandler::Style(), LevelStyle::Cave);
}

}  // namespace
