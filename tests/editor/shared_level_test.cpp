/*
 * Follows a level along the sharing path: it is saved in a library, ShareSavedLevel gathers it
 * into a SharedLevel, LevelCode::Encode makes text of that, and ReadLevelCodeText brings it back.
 * SaveSharedLevel then stores a received level under a name that is free. The tests check that the
 * texts survive unchanged, that receiving never touches a level already saved, and that a verdict
 * is sent without its route.
 */
#include "editor/shared_level.h"

#include <gtest/gtest.h>

#include "editor/level_file_texts.h"
#include "editor/level_verdict.h"
#include "engine/util/temporary_folder.h"

namespace {

using Level::LevelCode;
using Skipmoor::Editor::LevelDocument;
using Skipmoor::Editor::LevelLibrary;
using K = Level::Enums::LevelItemType;

// The levels the editor's tests make, and the authored ones as the editor reads them.
std::vector<LevelDocument> EditorLevels() {
    // Sizes at the edges: a single cell, the default document and the greatest number of rows.
    std::vector<LevelDocument> levels{LevelDocument(1, 1), LevelDocument(),
                                      LevelDocument(LevelDocument::MAX_ROWS, 12)};
    LevelDocument signs(2, 3);
    signs.Set({0, 1}, K::Start);
    signs.Fill({1, 0}, {1, 1}, K::Land);
    signs.Set({1, 2}, K::Table2);
    // The captions cover quotes, a line break and characters of several bytes, which the settings
    // text and the code must both carry unharmed.
    signs.SetCaption(0, "Say \"hi\"\nthen go");
    signs.SetCaption(1, "ünïcode ✓");
    signs.SetStyle(Level::Enums::LevelStyle::Cave);
    LevelDocument goals(2, 6);
    goals.Fill({0, 0}, {0, 2}, K::MoneyBag);
    goals.Set({1, 0}, K::Map);
    // The goals match the pieces placed: Fill includes both ends, so {0, 0} to {0, 2} holds three
    // money bags, and there is one map.
    goals.SetGoal(K::MoneyBag, 3);
    goals.SetGoal(K::Map, 1);
    levels.push_back(signs);
    levels.push_back(goals);
    for (int n = 1; n <= 6; ++n) {
        const std::string dir = SKIPMOOR_LEVELS_DIR;
        levels.push_back(
            Skipmoor::Editor::ReadLevelFiles(dir + "/LevelContent" + std::to_string(n) + ".txt",
                                             dir + "/LevelSettings" + std::to_string(n) + ".txt"));
    }
    return levels;
}

TEST(SharedLevel, EveryEditorLevelGoesOutAndComesBackByteForByte) {
    Engine::TemporaryFolder folder;
    LevelLibrary mine(folder.Path() / "levels");
    LevelLibrary theirs(folder.Path() / "levels");
    int n = 0;
    for (const LevelDocument& level : EditorLevels()) {
        const std::string name = "Level " + std::to_string(++n);
        mine.Save(name, level);
        const std::string code = LevelCode::Encode(Skipmoor::Editor::ShareSavedLevel(mine, name));
        const Level::SharedLevel back = Skipmoor::Editor::ReadLevelCodeText(code);
        EXPECT_EQ(Skipmoor::Editor::SharedLevelDocument(back), level) << name;
        // The texts are compared as well as the documents, because two different texts could read
        // as equal documents.
        EXPECT_EQ(back.ContentText, mine.ContentText(name));
        EXPECT_EQ(back.SettingsText, mine.SettingsText(name));
    }
}

TEST(SharedLevel, ATakenNameGetsANumberAndNothingSavedChanges) {
    Engine::TemporaryFolder folder;
    LevelLibrary library(folder.Path() / "levels");
    LevelDocument level(2, 3);
    level.Set({0, 1}, K::Start);
    library.Save("Hill", level);
    library.SetVerdict("Hill", R"({"verdict":"finishable"})");
    const std::string before = library.ContentText("Hill");

    LevelDocument other(2, 3);
    // Start stands one column further than in the saved level, so the two can be told apart after
    // saving.
    other.Set({0, 2}, K::Start);
    const Level::SharedLevel received{"Hill", Skipmoor::Editor::ContentText(other),
                                      Skipmoor::Editor::SettingsText(other), std::nullopt};
    // The same level is received twice: "Hill" is taken, so it becomes "Hill (2)", and with that
    // taken too the next is "Hill (3)".
    EXPECT_EQ(Skipmoor::Editor::SaveSharedLevel(library, received), "Hill (2)");
    EXPECT_EQ(Skipmoor::Editor::SaveSharedLevel(library, received), "Hill (3)");
    EXPECT_EQ(library.ContentText("Hill"), before);
    EXPECT_TRUE(library.Verdict("Hill"));
    EXPECT_EQ(library.Open("Hill (3)"), other);
    EXPECT_FALSE(library.Verdict("Hill (3)")) << "a received level is checked here afresh";
}

TEST(SharedLevel, AVerdictTravelsWithoutItsRoute) {
    Engine::TemporaryFolder folder;
    LevelLibrary library(folder.Path() / "levels");
    library.Save("Run", LevelDocument(2, 3));
    Skipmoor::Editor::LevelVerdict verdict;
    verdict.Finishable = true;
    verdict.Seconds = 4.5f;
    // A route of 500 points, so that an empty one on arrival can only mean it was dropped on the
    // way.
    verdict.RouteX.assign(500, 1.0f);
    verdict.RouteY.assign(500, 2.0f);
    library.SetVerdict("Run", Skipmoor::Editor::VerdictJson(verdict));
    const Level::SharedLevel shared = Skipmoor::Editor::ShareSavedLevel(library, "Run");
    // Stops the test when there is no verdict, because the next line dereferences it.
    ASSERT_TRUE(shared.VerdictJson);
    const auto travelled = Skipmoor::Editor::ParseVerdictJson(*shared.VerdictJson);
    EXPECT_TRUE(travelled.Finishable);
    EXPECT_FLOAT_EQ(travelled.Seconds, 4.5f);
    EXPECT_TRUE(travelled.RouteX.empty());
}

}  // namespace
