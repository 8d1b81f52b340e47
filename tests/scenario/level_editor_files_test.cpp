// The level editor's files as a careless user or a crash leaves them: a link in the library's
// folder, saves stopped midway, a second game on the same data folder, a picture of a size no
// list can hold in the pictures' folder, and a caption as long as a level file may hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "editor/editor_session.h"
#include "editor/level_library.h"
#include "editor/level_pictures.h"
#include "engine/graphics/png_header.h"
#include "engine/ui/image_widget.h"
#include "engine/util/log.h"
#include "engine/util/settings_store.h"
#include "engine/util/temporary_folder.h"
#include "level_content/level_loader.h"
#include "support/game_harness.h"

namespace {

namespace fs = std::filesystem;
using Skipmoor::Editor::EditorSession;
using Skipmoor::Editor::LevelDocument;
using Skipmoor::Editor::LevelLibrary;

void Put(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::map<std::string, std::string> Tree(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_directory()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[fs::relative(entry.path(), folder).string()] =
            std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

struct LevelEditorFilesTest : ::testing::Test {
    LevelEditorFilesTest() { EditorSession::Reset(); }
    fs::path Levels() { return game.DataFolder() / "levels"; }
    // The editor's status line, as one line.
    std::string Status() {
        std::string text = game.TextOf("EditorStatus");
        std::replace(text.begin(), text.end(), '\n', ' ');
        return text;
    }
    void OpenEditor() {
        game.Open("LevelEditor");
        game.Frames(2);
    }

    GameHarness game;
};

// "My levels" forgets the pictures of levels gone; with its picture folder a link to a folder
// elsewhere, nothing there is deleted (nor written).
TEST_F(LevelEditorFilesTest, MyLevelsNeverDeletesThroughALinkedPictureFolder) {
    Engine::TemporaryFolder elsewhere;
    Put(elsewhere.Path() / "holiday.jpg", "a photo");
    Put(elsewhere.Path() / "notes.txt", "notes");
    LevelLibrary(Levels()).Save("First", LevelDocument(3, 4));
    fs::create_symlink(elsewhere.Path(), Levels() / ".pictures");
    OpenEditor();
    game.Click("LevelsButton");
    game.Frames(10);
    EXPECT_EQ(game.TextOf("Entry0Name"), "First");
    EXPECT_EQ(Tree(elsewhere.Path()), (std::map<std::string, std::string>{
                                          {"holiday.jpg", "a photo"}, {"notes.txt", "notes"}}));
}

// A game killed while saving leaves a hidden temporary folder (and, where the file system cannot
// exchange folders, the old level stepped aside): the next editor clears the one and puts the
// other back.
TEST_F(LevelEditorFilesTest, TheEditorClearsWhatAKilledSaveLeft) {
    LevelLibrary(Levels()).Save("Kept", LevelDocument(3, 4));
    Put(Levels() / ".saving-Kept-48213" / "LevelContent.txt", "half");
    Put(Levels() / ".saving-Kept-a1b2c3d4e5f6" / "LevelContent.txt", "half");
    Put(Levels() / ".verdicts" / ".saving-Kept.json-a1b2c3d4e5f6", "{");
    LevelLibrary(Levels()).Save("Aside", LevelDocument(2, 2));
    fs::rename(Levels() / "Aside", Levels() / ".replaced-Aside-Zz9Yy8Xx7Ww6");
    Engine::LogCapture log;
    OpenEditor();
    const LevelLibrary library(Levels());
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"Aside", "Kept"}));
    EXPECT_EQ(library.Open("Aside"), LevelDocument(2, 2));
    for (const auto& [file, bytes] : Tree(Levels()))
        EXPECT_EQ(file.find(".saving-"), std::string::npos) << file;
}

// A second game on the same data folder saves no settings, and its editor changes no level: it
// says so when it opens and when asked to save.
TEST_F(LevelEditorFilesTest, ASecondGamesEditorIsReadOnlyAndSaysSo) {
    const fs::path settings = game.DataFolder() / "settings";
    Engine::Settings::Close();
    Engine::SettingsStore firstGame(settings);
    Engine::LogCapture log;
    Engine::Settings::Open(settings);
    ASSERT_TRUE(Engine::Settings::Store().IsReadOnly());
    OpenEditor();
    EXPECT_EQ(Status(), LevelLibrary::READ_ONLY_REASON);
    game.Click("SaveButton");
    game.Click("TextEntryOk");
    EXPECT_EQ(Status(), std::string("Not saved: ") + LevelLibrary::READ_ONLY_REASON);
    EXPECT_FALSE(fs::exists(Levels()));
}

// The caption field says how much it takes and takes no more, so what it saves reads back.
TEST_F(LevelEditorFilesTest, TheCaptionFieldSaysItsCapAndWhatItSavesReadsBack) {
    OpenEditor();
    game.Click("Sign1Button");
    EXPECT_EQ(game.TextOf("TextEntryTitle"), "Caption of the signs 1 (at most 200 bytes)");
    Engine::Input::State().Text = std::string(250, 'x');
    game.Frames(1);
    game.Click("TextEntryOk");
    EXPECT_EQ(EditorSession::Current().Level().Caption(0), std::string(200, 'x'));
    LevelLibrary library(Levels());
    library.Save("Signs", EditorSession::Current().Level());
    const Level::LevelSettings read =
        LevelLoader::LevelLoader::ParseSettings(library.SettingsText("Signs"), "LevelSettings");
    EXPECT_EQ(read.TableCaptions.at(0), std::string(200, 'x'));
}

// A kept picture larger than the list's box (a 16k x 16k PNG would cost a gigabyte when shown)
// is refused by its header alone and drawn again in its place.
TEST_F(LevelEditorFilesTest, AKeptPictureOverTheCapIsRefusedAndDrawnAgain) {
    using Skipmoor::Editor::LevelPictures;
    LevelLibrary(Levels()).Save("Big picture", Skipmoor::Editor::StarterLevel());
    OpenEditor();
    game.Click("LevelsButton");
    game.Frames(2);
    game.Click("MyLevelsClose");
    const std::map<std::string, std::string> pictures = Tree(Levels() / ".pictures");
    ASSERT_EQ(pictures.size(), 1u);
    const fs::path kept = Levels() / ".pictures" / pictures.begin()->first;
    // The signature and the IHDR chunk of a 16,384 x 16,384 picture, no pixels.
    Put(kept, std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x40\0\0\0\x40\0", 24));
    Engine::LogCapture log;
    game.Click("LevelsButton");
    game.Frames(2);
    const Engine::SpritePtr shown =
        game.Find("Entry0Picture")->GetComponent<Engine::ImageWidget>()->GetSprite();
    ASSERT_NE(shown, nullptr);
    EXPECT_LE(shown->GetImage()->Width(), LevelPictures::WIDTH);
    EXPECT_LE(shown->GetImage()->Height(), LevelPictures::HEIGHT);
    EXPECT_EQ(log.ErrorCount(), 1u);
    const std::optional<Engine::PngSize> now =
        Engine::ReadPngSize(Tree(Levels() / ".pictures").at(kept.filename().string()));
    ASSERT_TRUE(now) << "the kept picture is the new one";
    EXPECT_LE(now->Width, LevelPictures::WIDTH);
}

// A level wider than the pictured part is drawn around its start at a cell's width the list
// shows, in a frame or two, rather than built whole (seconds at the reader's cap).
TEST_F(LevelEditorFilesTest, ALargeLevelIsPicturedByItsPartAroundTheStart) {
    using Skipmoor::Editor::LevelPictures;
    using K = Level::Enums::LevelItemType;
    std::vector<std::vector<K>> grid(64, std::vector<K>(1024, K::Land));
    grid[0].assign(1024, K::None);
    grid[0][600] = K::Start;
    LevelLibrary(Levels()).Save("Wide", LevelDocument(grid, Level::LevelSettings{}));
    OpenEditor();
    game.Click("LevelsButton");
    game.Frames(2);
    const Engine::SpritePtr shown =
        game.Find("Entry0Picture")->GetComponent<Engine::ImageWidget>()->GetSprite();
    ASSERT_NE(shown, nullptr);
    // The whole level would be some 30 pixels high, 256 columns of it about 100.
    EXPECT_GT(shown->GetImage()->Height(), 60);
    EXPECT_LE(shown->GetImage()->Width(), LevelPictures::WIDTH);
}

// A level the reader refuses for its pieces has no picture, however little of it a picture
// would show: every cell ground is over the cap once the underground is added.
TEST_F(LevelEditorFilesTest, ALevelOverTheCapOnPiecesHasNoPicture) {
    using K = Level::Enums::LevelItemType;
    std::vector<std::vector<K>> grid(256, std::vector<K>(4096, K::Land));
    grid[0][2] = K::Start;
    LevelLibrary(Levels()).Save("Solid", LevelDocument(grid, Level::LevelSettings{}));
    OpenEditor();
    Engine::LogCapture log;
    game.Click("LevelsButton");
    game.Frames(2);
    EXPECT_EQ(game.Find("Entry0Picture")->GetComponent<Engine::ImageWidget>()->GetSprite(),
              nullptr);
    ASSERT_EQ(log.ErrorCount(), 1u);
    EXPECT_NE(log.Lines().back().Text.find("1069055 pieces with the ground filled below"),
              std::string::npos)
        << log.Lines().back().Text;
}

}  // namespace
