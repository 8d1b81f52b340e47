// "My levels" in the editor, headless: copy, rename and delete after a question, and each
// level's picture drawn as render-level draws it, a frame at a time, kept and built quietly.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "editor/background_check.h"
#include "editor/editor_grid_view.h"
#include "editor/editor_session.h"
#include "editor/level_editor_scene.h"
#include "editor/level_file_texts.h"
#include "editor/level_library.h"
#include "editor/level_pictures.h"
#include "editor/level_verdict.h"
#include "engine/graphics/camera.h"
#include "engine/input.h"
#include "engine/ui/text.h"
#include "engine/util/log.h"
#include "flow/session.h"
#include "game_core/cell_kinds.h"
#include "gameplay/level_handler_scene.h"
#include "level_content/level_loader.h"
#include "level_content/level_style_handler.h"
#include "level_picture/level_picture.h"
#include "scenes/game_services.h"
#include "scenes/infinity_level.h"
#include "scenes/scenes.h"
#include "support/editor_fixture.h"
#include "support/editor_pointer.h"
#include "support/game_harness.h"
#include "support/key_called.h"

namespace {

using namespace Skipmoor::Editor;
using K = Level::Enums::LevelItemType;
using State = Skipmoor::LevelHandlerScene::GameState;

// Drives the editor's list of levels by clicks, typed text and single frames, then compares what
// it shows with the library's names, the files on disk and pictures drawn directly. The fixture
// adds nothing to EditorSceneTest, which supplies the shared game, library and editor. Levels are
// saved before LevelsButton is clicked, and frames are run before sprites are read, because
// pictures arrive over several frames. Style, session and custom level are shared statics, so the
// tests set them to known values and check that drawing leaves them alone.
struct LevelEditorLevelsTest : EditorSceneTest {};

// Entries are numbered from 0 in the order of the names, so after the copy Entry0 is "Alpha" and
// Entry1 is "Alpha copy".
TEST_F(LevelEditorLevelsTest, MyLevelsCopiesRenamesAndDeletesAfterAQuestion) {
    Library().Save("Alpha", StarterLevel());
    game.Click("LevelsButton");
    EXPECT_EQ(game.TextOf("Entry0Name"), "Alpha");
    // The label may break its text over lines to fit; joining them lets the words be compared
    // wherever the break falls.
    std::string shown = game.TextOf("Entry0Verdict");
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    EXPECT_EQ(shown, "not checked yet");
    game.Click("Entry0Copy");
    EXPECT_EQ(Library().Names(), (std::vector<std::string>{"Alpha", "Alpha copy"}));

    // Four backspaces turn "Alpha copy" into "Alpha " with its space kept, so the typed text makes
    // "Alpha ../Beta". The refusal must leave both names as they were and put its reason in the
    // status.
    game.Click("Entry1Rename");
    for (int i = 0; i < 4; ++i) game.Tap(KeyCalled("Backspace"));
    Engine::Input::State().Text = "../Beta";
    game.Frames(1);
    game.Click("TextEntryOk");
    EXPECT_EQ(Library().Names(), (std::vector<std::string>{"Alpha", "Alpha copy"}));
    EXPECT_NE(Editor().Status().find("is not a level name"), std::string::npos)
        << Editor().Status();
    // Renaming starts again from the stored name and not from the refused text: only then do four
    // backspaces and "two" give "Alpha two".
    game.Click("Entry1Rename");
    for (int i = 0; i < 4; ++i) game.Tap(KeyCalled("Backspace"));
    Engine::Input::State().Text = "two";
    game.Frames(1);
    game.Click("TextEntryOk");
    EXPECT_EQ(Library().Names(), (std::vector<std::string>{"Alpha", "Alpha two"}));

    // The same button is pressed twice, answered No and then Yes, so the level is seen to survive
    // the question itself.
    game.Click("Entry0Delete");
    ASSERT_NE(game.Find("Confirm"), nullptr);
    game.Click("ConfirmNo");
    EXPECT_EQ(Library().Names().size(), 2u) << "No keeps the level";
    game.Click("Entry0Delete");
    game.Click("ConfirmYes");
    EXPECT_EQ(Library().Names(), std::vector<std::string>{"Alpha two"});
    game.Click("MyLevelsClose");
    EXPECT_EQ(game.Find("MyLevels"), nullptr);
}

// Whether two pictures have the same size and the same pixels.
bool SamePixels(const Engine::Image& a, const Engine::Image& b) {
    // The sizes must be compared first: the loops run over the bounds of a and would read outside
    // a smaller b.
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if (a.PixelColor(x, y) != b.PixelColor(x, y)) return false;
        }
    }
    return true;
}

TEST_F(LevelEditorLevelsTest, MyLevelsShowsEachLevelDrawnAsRenderLevelDoesOneAFrameAndKeepsIt) {
    namespace fs = std::filesystem;
    using Style = Level::LevelStyleHandler;
    LevelDocument park = StarterLevel();
    park.SetStyle(Level::Enums::LevelStyle::Park);
    const std::vector<std::string> names{"A", "B", "C"};
    // Three levels with the same content and settings, differing only in name, so one kept picture
    // can serve them all.
    for (const std::string& name : names) Library().Save(name, park);
    LevelDocument broken = park;
    Library().Save("D broken", broken);
    std::ofstream(Library().ContentPath("D broken"), std::ios::binary) << "0;66;zz\r\n";
    const Skipmoor::CustomLevelFiles files{"A", ContentText(park), SettingsText(park), ""};
    // Draws a level directly at the scale that fits the list's box, capped in pixels per cell, so
    // the result can be compared with the list's sprite pixel by pixel.
    auto drawn = [&](const Skipmoor::CustomLevelFiles& level) {
        const Skipmoor::LevelPicture picture(Editor().BotSetup, level);
        return picture.Draw(picture.PixelsPerCellWithin(LevelPictures::WIDTH, LevelPictures::HEIGHT,
                                                        LevelPictures::MAX_PIXELS_PER_CELL),
                            "expected");
    };
    const std::shared_ptr<Engine::Image> expected = drawn(files);
    ASSERT_NE(expected, nullptr);
    EXPECT_LE(expected->Width(), LevelPictures::WIDTH);
    EXPECT_LE(expected->Height(), LevelPictures::HEIGHT);

    // As a window does once a picture is a texture: the list must still draw the ground.
    Style::SetLevelStyle(Level::Enums::LevelStyle::Park);
    Style::Land()->GetImage()->ReleasePixels();
    // What the game outside holds while the pictures are made, which they must leave alone.
    Style::SetLevelStyle(Level::Enums::LevelStyle::Town);
    // Town, level 42 and "being played" all differ from the Park levels being drawn, so anything a
    // picture left behind would show in the checks further down.
    Skipmoor::Session::Instance().PlayLevel(42);
    Skipmoor::CustomLevel::Set({"being played", "", "", ""});

    // The sprite is null as long as an entry has no picture, which is what the count below relies
    // on.
    auto pictureOf = [&](int entry) {
        return game.Find("Entry" + std::to_string(entry) + "Picture")
            ->GetComponent<Engine::ImageWidget>()
            ->GetSprite();
    };
    auto shown = [&] {
        int count = 0;
        for (int i = 0; i < 4; ++i) count += pictureOf(i) != nullptr;
        return count;
    };
    game.Click("LevelsButton");
    // The first two counts are upper limits, at most one after the click and two a frame later;
    // only after three more frames must all three pictures be there.
    EXPECT_LE(shown(), 1) << "one level drawn a frame, never the whole page at once";
    game.Frames(1);
    EXPECT_LE(shown(), 2);
    game.Frames(3);
    ASSERT_EQ(shown(), 3);
    EXPECT_EQ(pictureOf(3), nullptr);
    EXPECT_NE(game.TextOf("Entry3Verdict").find("line 1, cell 3: 'zz' is not a number"),
              std::string::npos)
        << game.TextOf("Entry3Verdict");
    // These match although the Park ground's pixels were released and the style in use is Town.
    EXPECT_TRUE(SamePixels(*pictureOf(0)->GetImage(), *expected));
    EXPECT_TRUE(SamePixels(*pictureOf(2)->GetImage(), *expected));

    EXPECT_EQ(Style::Style(), Level::Enums::LevelStyle::Town);
    EXPECT_EQ(Skipmoor::Session::Instance().GetLevelId(), 42);
    ASSERT_NE(Skipmoor::CustomLevel::Current(), nullptr);
    EXPECT_EQ(Skipmoor::CustomLevel::Current()->Name, "being played");
    // The custom level is static and would otherwise stay set after these checks.
    Skipmoor::CustomLevel::Clear();

    const fs::path kept = Library().Root() / ".pictures" / LevelPictures::FileName(files);
    ASSERT_TRUE(fs::is_regular_file(kept)) << "one picture for the three levels alike";
    // The file's write time is the witness: drawing the picture again would write the file anew
    // and change it.
    const auto keptAt = fs::last_write_time(kept);
    game.Click("MyLevelsClose");
    game.Click("LevelsButton");
    EXPECT_EQ(shown(), 3) << "kept pictures show at once";
    EXPECT_EQ(fs::last_write_time(kept), keptAt) << "and are not drawn again";

    // One changed cell gives B content of its own, so it can no longer share the picture of A and
    // C, whose entry must stay as it was.
    park.Set({park.Rows() - 4, 6}, K::Land);
    Library().Save("B", park);
    game.Click("MyLevelsClose");
    game.Click("LevelsButton");
    game.Frames(2);
    EXPECT_TRUE(SamePixels(*pictureOf(0)->GetImage(), *expected));
    EXPECT_FALSE(SamePixels(*pictureOf(1)->GetImage(), *expected)) << "B was saved again";
    EXPECT_TRUE(SamePixels(*pictureOf(1)->GetImage(),
                           *drawn({"B", ContentText(park), SettingsText(park), ""})));
    // Reopening the list is what removes the pictures, so the file is checked only after the list
    // has been closed and opened again.
    for (const std::string& name : names) Library().Delete(name);
    game.Click("MyLevelsClose");
    game.Click("LevelsButton");
    EXPECT_FALSE(fs::exists(kept)) << "the pictures of levels gone go too";
}

// "Random" is one look for a level wherever it shows: the editor's grid, a play, and its picture
// in My levels (which render-level draws alike).
TEST_F(LevelEditorLevelsTest, ARandomStyleLooksTheSameInTheEditorInPlayAndInItsPicture) {
    using Style = Level::LevelStyleHandler;
    ASSERT_EQ(Level().Settings().LevelStyle, Level::Enums::LevelStyle::None) << "Random";
    const Level::Enums::LevelStyle edited = Style::Style();
    const Skipmoor::CustomLevelFiles files{"R", ContentText(Level()), SettingsText(Level()), ""};
    {
        // The style is read while the picture is alive, and the block ends its life before the
        // play begins.
        const Skipmoor::LevelPicture picture(Editor().BotSetup, files);
        EXPECT_EQ(Style::Style(), edited) << "in its picture";
    }
    Skipmoor::Session::Instance().PlayLevel(37);  // the level played last, say
    game.Click("PlayButton");
    game.Frames(2);
    ASSERT_EQ(game.World().ActiveSceneName(), "LevelHandler");
    EXPECT_EQ(Style::Style(), edited) << "in play";
}

// The pictures of My levels are built out of the player's sight: no scene is logged as opened,
// and a level that cannot be built is tried, and its error logged, once a run.
TEST_F(LevelEditorLevelsTest, MyLevelsBuildsItsPicturesQuietlyAndAnUnbuildableLevelOnce) {
    const Skipmoor::CustomLevelFiles good{"Good", ContentText(StarterLevel()),
                                          SettingsText(StarterLevel()), ""};
    // One space added to the settings keeps the level alike but its files different. With the same
    // files, the picture kept for Good could be found for Other and nothing would fail.
    const Skipmoor::CustomLevelFiles other{"Other", good.Content, good.Settings + " ", ""};
    Skipmoor::Attempts::AttemptSetup noLevelScene = Editor().BotSetup;
    // The title scene holds no level, so building a picture through this setup fails.
    noLevelScene.Scene = "Title";
    // Both LevelPictures objects below share this set, so a failure noted in it outlasts the
    // object that met it. The second Draw of Other finds its file name there and returns null
    // without logging again.
    std::set<std::string> undrawable;
    Engine::LogCapture log;
    EXPECT_NE(LevelPictures(Library(), Editor().BotSetup, undrawable).Draw(good), nullptr);
    const LevelPictures failing(Library(), noLevelScene, undrawable);
    EXPECT_EQ(failing.Draw(other), nullptr);
    EXPECT_EQ(failing.Draw(other), nullptr);
    int cannotDraw = 0;
    for (const Engine::LogLine& line : log.Lines()) {
        EXPECT_FALSE(line.Text.starts_with("Opened scene")) << line.Text;
        cannotDraw += line.Text.starts_with("Cannot draw the level Other");
    }
    EXPECT_EQ(cannotDraw, 1) << "a level that cannot be built is tried once a run";
    // Only Other is listed, so the successful drawing of Good left no entry.
    EXPECT_EQ(undrawable, std::set<std::string>{LevelPictures::FileName(other)});
}

}  // namespace
