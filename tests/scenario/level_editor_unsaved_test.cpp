// What the editor does not to lose changes not saved, driven headless as a designer does: Back,
// New and opening another level ask Save, Discard or Cancel; Save saves (asking for a name first
// when the level has none) and then does what was asked; the changes survive a crash in the
// autosave, offered back at the next start; deleting the level open warns and keeps it open.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/level_library.h"
#include "engine/input.h"
#include "support/editor_fixture.h"
#include "support/editor_pointer.h"

namespace {

using namespace Skipmoor::Editor;
using K = Level::Enums::LevelItemType;

struct LevelEditorUnsavedTest : EditorSceneTest {
    // A coin painted above the ground: a change not saved.
    void Change() {
        game.Click("ToolCoin");
        const Cell cell{Level().Rows() - 3, 5 + Level().CountOf(K::Coin)};
        DragOverCells(game, cell, cell);
        ASSERT_TRUE(Session().unsaved);
    }
    bool Asking() { return game.Find("Choice") != nullptr; }
};

TEST_F(LevelEditorUnsavedTest, BackAsksAndSaveNamesTheLevelSavesItAndLeaves) {
    game.Click("BackButton");
    game.Frames(2);
    ASSERT_EQ(game.World().ActiveSceneName(), "Title") << "nothing to lose, nothing asked";
    game.Open("LevelEditor");

    Change();
    game.Click("BackButton");
    ASSERT_TRUE(Asking());
    EXPECT_EQ(game.TextOf("ChoiceFirstCaption"), "Save");
    game.Click("ChoiceCancel");
    EXPECT_FALSE(Asking());
    EXPECT_TRUE(Session().unsaved) << "Cancel keeps the changes and the editor";

    game.Click("BackButton");
    game.Click("ChoiceFirst");
    ASSERT_TRUE(Editor().TextEntry->IsOpen()) << "a new level is named first";
    Engine::Input::State().Text = " 7";
    game.Frames(1);
    game.Click("TextEntryOk");
    game.Frames(2);
    EXPECT_EQ(Library().Names(), std::vector<std::string>{"My level 7"});
    EXPECT_EQ(Library().Open("My level 7"), Level());
    EXPECT_EQ(game.World().ActiveSceneName(), "Title");
}

TEST_F(LevelEditorUnsavedTest, NewDiscardsAndOpeningAnotherSavesTheOneOpenFirst) {
    Library().Save("Other", StarterLevel());
    Change();
    game.Click("NewButton");
    game.Click("ChoiceSecond");
    EXPECT_EQ(Level(), StarterLevel()) << "Discard starts the new level";
    EXPECT_TRUE(Library().Names() == std::vector<std::string>{"Other"});

    Session().Load(StarterLevel(), "Mine");
    Change();
    const LevelDocument mine = Level();
    game.Click("LevelsButton");
    game.Click("Entry0Open");
    ASSERT_TRUE(Asking()) << "opening another level would lose the changes";
    game.Click("ChoiceFirst");
    EXPECT_EQ(Library().Open("Mine"), mine) << "saved under its name";
    EXPECT_EQ(Session().name, "Other");
    EXPECT_EQ(Level(), StarterLevel());

    // A save that fails (a second game holds the folder) stays, and says why.
    Change();
    game.Click("BackButton");
    std::filesystem::remove_all(Library().Root());
    std::filesystem::create_directories(Library().Root().parent_path());
    { std::ofstream(Library().Root()) << "a file where the folder was"; }
    game.Click("ChoiceFirst");
    game.Frames(2);
    EXPECT_EQ(game.World().ActiveSceneName(), "LevelEditor");
    EXPECT_EQ(Editor().Status().rfind("Not saved: ", 0), 0u) << Editor().Status();
}

TEST_F(LevelEditorUnsavedTest, ChangesSurviveACrashAndAreOfferedBackOnceAtTheNextStart) {
    Session().Load(StarterLevel(), "Mine");
    Change();
    Change();
    game.Seconds(LevelEditorScene::AUTOSAVE_SECONDS + 0.5);
    const LevelDocument painted = Level();
    // A crash: the next run's editor starts afresh over the same data folder.
    EditorSession::Reset();
    game.Open("LevelEditor");
    ASSERT_TRUE(Asking());
    EXPECT_EQ(game.TextOf("ChoiceFirstCaption"), "Restore");
    game.Click("ChoiceFirst");
    EXPECT_EQ(Level(), painted) << "the second change too, kept within its seconds";
    EXPECT_EQ(Session().name, "Mine");
    EXPECT_TRUE(Session().unsaved);
    game.Open("Title");
    game.Open("LevelEditor");
    EXPECT_FALSE(Asking()) << "offered once a run";

    // Saved, nothing is kept; discarded at the offer, nothing is offered again.
    game.Click("SaveButton");
    EditorSession::Reset();
    game.Open("LevelEditor");
    EXPECT_FALSE(Asking());
    Change();
    game.Frames(1);
    EditorSession::Reset();
    game.Open("LevelEditor");
    game.Click("ChoiceSecond");
    EditorSession::Reset();
    game.Open("LevelEditor");
    EXPECT_FALSE(Asking());
    EXPECT_EQ(Library().Names(), std::vector<std::string>{"Mine"}) << "the autosave is no level";
}

TEST_F(LevelEditorUnsavedTest, DeletingTheLevelOpenWarnsAndKeepsItOpenNotSaved) {
    Library().Save("Mine", StarterLevel());
    Library().Save("Other", StarterLevel());
    game.Click("LevelsButton");
    game.Click("Entry0Open");
    ASSERT_EQ(Session().name, "Mine");
    game.Click("LevelsButton");
    game.Click("Entry1Delete");
    EXPECT_EQ(game.TextOf("ConfirmText").find("open in the editor"), std::string::npos);
    game.Click("ConfirmNo");
    game.Click("Entry0Delete");
    std::string question = game.TextOf("ConfirmText");
    std::replace(question.begin(), question.end(), '\n', ' ');
    EXPECT_NE(question.find("\"Mine\" is the level open in the editor"), std::string::npos)
        << question;
    game.Click("ConfirmYes");
    EXPECT_EQ(Library().Names(), std::vector<std::string>{"Other"});
    EXPECT_EQ(Level(), StarterLevel()) << "still open";
    EXPECT_TRUE(Session().unsaved);
    game.Click("MyLevelsClose");
    game.Click("SaveButton");
    EXPECT_EQ(Library().Names(), (std::vector<std::string>{"Mine", "Other"})) << "saved back";
}

}  // namespace
