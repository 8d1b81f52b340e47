// The table of cell kinds against its users: the level scene's builder, the pictures in the
// assets and the editor's palette.
#include "game_core/cell_kinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "editor/level_document.h"
#include "engine/graphics/sprite.h"
#include "engine/util/resources.h"
#include "engine/world.h"
#include "level_content/level_generate.h"
#include "scenes/game_services.h"
#include "scenes/infinity_level.h"

namespace {

using ::Level::CellKind;
using ::Level::Enums::LevelItemType;
using ::Level::Enums::LevelStyle;

// Checks each row of the table against its users in turn, in the real level scene built without a
// window. The asset root is set first, so that pictures can be loaded from the game's own folder.
TEST(CellKindsTest, EveryKindHasAPieceAPictureAndAPaletteEntry) {
    Engine::Resources::SetRoot(SKIPMOOR_ASSET_DIR);
    Engine::World world;
    Skipmoor::AddHeadlessServices(world);
    Skipmoor::BuildInfinityLevel(world);
    const auto* builder = world.FindObjectOfType<Skipmoor::Level_generate>();
    ASSERT_NE(builder, nullptr);
    const std::vector<LevelItemType>& palette = Skipmoor::Editor::PaletteKinds();

    // The empty title is in the set from the start, so a kind without a title fails the insert
    // below just as a repeated one does.
    std::set<std::string_view> titles{""};
    for (const CellKind& kind : ::Level::CELL_KINDS) {
        const std::string name(kind.Name);
        // Compares addresses, so the loop must take each row by reference. Of two rows sharing a
        // code, one gets the other's address back and fails.
        EXPECT_EQ(::Level::FindCellKind(kind.Code), &kind) << name << ": its code is taken twice";
        EXPECT_EQ(::Level::Enums::ToString(kind.Code), name);
        if (kind.Code == LevelItemType::None) {
            EXPECT_TRUE(kind.Piece.empty() && kind.Picture.empty() && !kind.InPalette);
            continue;
        }
        // The player is an object of the scene itself, not a template the builder copies, so it is
        // looked up by name.
        if (kind.Piece == ::Level::PLAYER_PIECE) {
            EXPECT_NE(world.Find("Player"), nullptr) << name;
        } else {
            const auto field = Skipmoor::Level_generate::TemplateNamed(kind.Piece);
            // Asserted, since the next line dereferences the result to reach the builder's member.
            ASSERT_TRUE(field) << name << ": the builder has no template " << kind.Piece;
            EXPECT_TRUE(builder->*(*field)) << name << ": the level scene sets no " << kind.Piece;
        }
        for (int style = 0; style < static_cast<int>(LevelStyle::Last); ++style) {
            const std::string path = CellPicturePath(kind, static_cast<LevelStyle>(style));
            EXPECT_TRUE(Engine::Sprites::Load(path)) << name << ": no picture " << path;
        }
        EXPECT_TRUE(kind.InPalette) << name;
        EXPECT_NE(std::find(palette.begin(), palette.end(), kind.Code), palette.end()) << name;
        EXPECT_TRUE(titles.insert(kind.Title).second) << name << ": no name of its own to show";
    }
}

TEST(CellKindsTest, NumbersWithoutAKindAreNoneOfThem) {
    // Negative numbers, gaps between kinds and the largest int32: the lookup gives null and the
    // text is the plain number, so 65 reads "65".
    for (const int32_t code : {-1, 3, 4, 11, 65, 103, 199, 210, 255, 256, 2147483647}) {
        const auto value = static_cast<LevelItemType>(code);
        EXPECT_EQ(::Level::FindCellKind(value), nullptr) << code;
        EXPECT_EQ(::Level::Enums::ToString(value), std::to_string(code));
    }
}

}  // namespace
