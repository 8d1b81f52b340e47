// The palette's names, headless: the name of an entry under the mouse, or under a finger held
// on it for a moment, beside that entry; and the name of the kind in hand beside the cursor.
#include <gtest/gtest.h>

#include <string>

#include "editor/palette_names.h"
#include "engine/input.h"
#include "engine/ui/rect_layout.h"
#include "support/editor_fixture.h"
#include "support/key_called.h"

namespace {

using namespace Skipmoor::Editor;

struct LevelEditorNamesTest : EditorSceneTest {
    Engine::ScreenRect RectOf(const std::string& name) {
        return *Engine::RectLayout::ScreenRectOf(*game.Find(name));
    }
    // The name shown beside the palette's entries; empty while none is.
    std::string EntryName() {
        const Engine::SceneObject* label = game.Find("PaletteEntryName");
        return label ? game.TextOf("PaletteEntryName") : "";
    }
};

TEST_F(LevelEditorNamesTest, TheMouseNamesTheEntryItIsOverBesideIt) {
    for (const auto& [entry, name] :
         {std::pair{"ToolLand", "Land"}, std::pair{"ToolGrass", "Grass"},
          std::pair{"ToolTable1", "Sign 1"}, std::pair{"ToolTable2", "Sign 2"}}) {
        Engine::Input::State().Pointer = RectOf(entry).Center();
        game.Frames(1);
        EXPECT_EQ(EntryName(), name);
        const Engine::ScreenRect label = RectOf("PaletteEntryName");
        EXPECT_GE(label.Min.x, RectOf("Palette").Max().x) << "clear of every entry";
        EXPECT_NEAR(label.Center().y, RectOf(entry).Center().y, 1.0f) << "level with it";
    }
    Engine::Input::State().Pointer = {640, 360};
    game.Frames(1);
    EXPECT_EQ(EntryName(), "");
}

TEST_F(LevelEditorNamesTest, AFingerHeldOnAnEntryNamesItUntilItLifts) {
    auto& touches = Engine::Input::State().Touches;
    touches = {{1, RectOf("ToolCollisionlessBlock").Center(), true, false}};
    game.Seconds(PaletteNames::LONG_PRESS_SECONDS / 2);
    EXPECT_EQ(EntryName(), "") << "a tap names nothing";
    game.Seconds(PaletteNames::LONG_PRESS_SECONDS);
    EXPECT_EQ(EntryName(), "Block to pass through");
    touches.front().Ended = true;
    game.Frames(2);
    EXPECT_EQ(EntryName(), "");
}

TEST_F(LevelEditorNamesTest, TheKindInHandIsNamedBesideTheCursorWhileItIsPlaced) {
    game.Click("ToolSuperCoin");
    game.Frames(1);
    ASSERT_NE(game.Find("CursorKindName"), nullptr);
    EXPECT_EQ(game.TextOf("CursorKindName"), "Treasure");
    game.Tap(KeyCalled("M"));
    game.Frames(1);
    EXPECT_EQ(game.Find("CursorKindName"), nullptr) << "the select tool places no kind";
}

}  // namespace
