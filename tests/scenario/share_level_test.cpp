// A level leaves "My levels" and comes back, headless through the real scenes: Share puts a link
// on the clipboard and shows its QR code, Export writes the code to a file, "Paste a code or link"
// opens the level in its own scene and "Save to My levels" keeps it under a name of its own; the
// level select reaches "My levels", and a row plays its level. A bad code says why on screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor/editor_session.h"
#include "editor/level_library.h"
#include "editor/shared_level.h"
#include "editor/shared_level_panel.h"
#include "engine/input.h"
#include "engine/system/clipboard.h"
#include "engine/ui/image_widget.h"
#include "engine/util/settings_store.h"
#include "flow/custom_level.h"
#include "game_core/stored_keys.h"
#include "support/bad_level_codes.h"
#include "support/game_harness.h"

namespace {

using namespace Skipmoor::Editor;
using Level::LevelCode;

// Sends a saved level out as a link and as a file, brings it back by paste and by drop, and
// compares the content text at both ends. The fixture opens the editor and saves a starter level
// as "Alpha", which the tests then reach through the scenes' own buttons. The clipboard, the data
// folder and the current custom level carry the level from one scene to the next, so the order of
// the clicks matters.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct ShareLevelTest : ::testing::Test {
    // The editor session is reached statically and would outlast a test, so it is reset before the
    // editor opens on it. "Alpha" is the one level saved, which makes it row 0, the "Entry0" of
    // the widget names.
    ShareLevelTest() {
        EditorSession::Reset();
        game.Open("LevelEditor");
        Library().Save("Alpha", StarterLevel());
    }
    // Builds a new library over the same folder on each call, so a check made after a click sees
    // what the scenes have saved.
    LevelLibrary Library() { return LevelLibrary(game.DataFolder() / "levels"); }

    GameHarness game;
};

TEST_F(ShareLevelTest, ShareCopiesALinkOfTheLevelAndPastingItSavesACopyOfItsOwn) {
    const std::string content = Library().ContentText("Alpha");
    game.Click("LevelsButton");
    game.Click("Entry0Share");
    const std::string copied = Engine::Clipboard::Text();
    // rfind from position 0 can match only at the very start, so a result of 0 means that the link
    // begins with the page and the marker.
    EXPECT_EQ(copied.rfind(std::string(PUBLISHED_PAGE) + "#lv=", 0), 0u) << copied;
    EXPECT_EQ(ReadLevelCodeText(copied).ContentText, content);
    EXPECT_NE(game.Find("ShareQrCode")->GetComponent<Engine::ImageWidget>()->GetSprite(), nullptr);

    game.Click("ShareExport");
    const auto exported = game.DataFolder() / "Exported levels" / "Alpha.skipmoor-level";
    EXPECT_EQ(ReadLevelCodeText(ReadFile(exported)).ContentText, content);
    EXPECT_NE(game.TextOf("ShareMessage").find(exported.string()), std::string::npos);
    game.Click("ShareClose");

    const int32_t progress = Skipmoor::StoredKeys::Read(Skipmoor::StoredKeys::CURRENT_PROGRESS);
    // Pastes what Share left on the clipboard; nothing between has replaced it.
    game.Click("PasteButton");
    // The click only asks for the scene; the frames load and start it, as in Open.
    game.Frames(2);
    ASSERT_EQ(game.World().ActiveSceneName(), "SharedLevel");
    EXPECT_EQ(game.TextOf("Name"), "Alpha");
    game.Click("SaveButton");
    // A second click must not save again. "Alpha" is taken, so the one copy gets the name "Alpha
    // (2)".
    game.Click("SaveButton");
    EXPECT_EQ(Library().Names(), (std::vector<std::string>{"Alpha", "Alpha (2)"})) << "one copy";
    EXPECT_EQ(Library().ContentText("Alpha (2)"), content);
    EXPECT_EQ(game.TextOf("Message"), "Saved to My levels as \"Alpha (2)\".");
    // Opening and saving a shared level must leave the stored progress as it was.
    EXPECT_EQ(Skipmoor::StoredKeys::Read(Skipmoor::StoredKeys::CURRENT_PROGRESS), progress);

    game.Click("PlayButton");
    game.Frames(2);
    EXPECT_EQ(game.World().ActiveSceneName(), "LevelHandler");
    ASSERT_NE(Skipmoor::CustomLevel::Current(), nullptr);
    EXPECT_EQ(Skipmoor::CustomLevel::Current()->ReturnScene, "SharedLevel");
}

TEST_F(ShareLevelTest, TheLevelSelectReachesMyLevelsWhoseRowsPlayTheirLevel) {
    game.Open("LevelSelect");
    game.Click("MyLevelsButton");
    game.Frames(2);
    ASSERT_EQ(game.World().ActiveSceneName(), "LevelEditor");
    EXPECT_EQ(game.TextOf("Entry0Name"), "Alpha");
    game.Click("Entry0Play");
    game.Frames(2);
    EXPECT_EQ(game.World().ActiveSceneName(), "LevelHandler");
    ASSERT_NE(Skipmoor::CustomLevel::Current(), nullptr);
    EXPECT_EQ(Skipmoor::CustomLevel::Current()->Name, "Alpha");
}

TEST_F(ShareLevelTest, ALevelFileDroppedOnTheWindowOpensInItsPanel) {
    const std::filesystem::path file = game.DataFolder() / "dropped.skipmoor-level";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before it is dropped.
    std::ofstream(file, std::ios::binary)
        << LevelCode::Encode(ShareSavedLevel(Library(), "Alpha")) << "\n";
    game.Open("Title");
    Engine::Input::State().DroppedFiles.push_back(file.string());
    game.Frames(3);
    ASSERT_EQ(game.World().ActiveSceneName(), "SharedLevel");
    EXPECT_EQ(game.TextOf("Name"), "Alpha");
}

TEST_F(ShareLevelTest, ABadCodeSaysOnScreenWhatIsWrong) {
    for (const auto& [code, message] : BadLevelCodes()) {
        // The text is offered before the scene opens, which reads it on starting. Any page name
        // will do before "#lv=", not just the published one.
        SharedLevelPanel::OfferText("index.html#lv=" + code);
        game.Open("SharedLevel");
        EXPECT_EQ(game.TextOf("Name"), "This level cannot be opened");
        // Each message is only a part of the line on screen, hence a search and not a comparison.
        EXPECT_NE(game.TextOf("Verdict").find(message), std::string::npos)
            << game.TextOf("Verdict");
        EXPECT_EQ(game.Find("SaveButton"), nullptr) << "nothing to save";
    }
}

}  // namespace
