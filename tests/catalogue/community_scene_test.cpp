// The "Community" scene as a player uses it, headless through the real scenes against the real
// catalogue server on a loopback port: published levels listed newest first, searched, liked,
// reported, sorted by likes, and played from their row, the play and the win's clear reaching the
// catalogue; a catalogue that cannot be reached is said in words.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "catalogue_server.h"
#include "community/catalogue_client.h"
#include "engine/input.h"
#include "engine/json/json.h"
#include "flow/custom_level.h"
#include "gameplay/level_handler_scene.h"
#include "level_content/level_code.h"
#include "support/key_called.h"
#include "support/tiny_levels.h"

namespace {

using CatalogueTests::CatalogueServer;
using Skipmoor::LevelHandlerScene;

// Encodes the level under the given name, uploads it with the token of the given device and
// expects the server to mark it published, then returns its id for later Fetch calls. The
// expectations do not stop the helper, so after a refused upload the reply body is still parsed.
int64_t Published(CatalogueServer& server, const Skipmoor::Editor::LevelDocument& level,
                  const std::string& name, int device) {
    const Skipmoor::CustomLevelFiles files = TinyLevels::Files(level);
    const std::string code = Level::LevelCode::Encode({name, files.Content, files.Settings, {}});
    const Engine::HttpReply reply = server.Upload(code, name, CatalogueTests::Token(device));
    EXPECT_EQ(reply.Status, 201) << reply.Body;
    const auto id = Engine::FromJson<Skipmoor::Catalogue::UploadAnswer>(reply.Body, "upload").Id;
    EXPECT_EQ(server.Checked(id).State, "published");
    return id;
}

struct CommunitySceneTest : ::testing::Test {
    // Frames go on, as the game's would, until the condition holds; false after 15 seconds.
    bool FramesUntil(const std::function<bool()>& done) {
        // A steady clock keeps the limit at 15 seconds even if the system time is changed during a
        // run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (std::chrono::steady_clock::now() < deadline) {
            if (done()) return true;
            // The catalogue answers over a real socket, so frames alone are not enough: the short
            // sleep gives its replies real time to arrive.
            game.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // One last look, because the condition may have come true in the frame that crossed the
        // deadline.
        return done();
    }
    // Waits for the whole text, not a part of it. TextOf is read anew after each frame, so the
    // text may change several times before it matches.
    bool Shows(const std::string& widget, const std::string& text) {
        return FramesUntil([&] { return game.TextOf(widget) == text; });
    }
    // Replaces the search shown. An emptied field reads "_", which ends the backspaces; the bound
    // of 64 keeps a field that does not empty from looping forever.
    void Search(const std::string& text) {
        game.Click("SearchButton");
        // The field opens on the search shown.
        for (int i = 0; i < 64 && game.TextOf("SearchValue") != "_"; ++i)
            game.Tap(KeyCalled("Backspace"));
        Engine::Input::State().Text = text;
        // The field takes the typed text during a frame, so one has to pass before the click on
        // SearchOk.
        game.Frames(1);
        game.Click("SearchOk");
    }

    // Declared before the game, so it is built first and destroyed last: the scenes have a running
    // server for as long as they exist.
    CatalogueServer server;
    GameHarness game;
};

TEST_F(CommunitySceneTest, ListsSearchesLikesAndPlaysThePublishedLevels) {
    // Uploaded first, so "Hill climb" is the newer of the two and heads the list when the scene
    // opens.
    const int64_t meadow = Published(server, TinyLevels::Fair(), "Meadow run", 1);
    Skipmoor::Editor::LevelDocument hill = TinyLevels::Fair();
    hill.Set({8, 4}, TinyLevels::K::Coin);
    Published(server, hill, "Hill climb", 2);
    Skipmoor::Community::SetCatalogueAddress("http://127.0.0.1:" + std::to_string(server.Port()));

    game.Open("LevelSelect");
    game.Click("CommunityButton");
    ASSERT_TRUE(Shows("Entry0Name", "Hill climb")) << game.TextOf("LevelsPage");
    EXPECT_EQ(game.TextOf("Entry1Name"), "Meadow run");
    // Matching up to "0:0" accepts 0:00 to 0:09, so the test does not hang on the exact time.
    EXPECT_NE(game.TextOf("Entry1Details").find("time to beat 0:0"), std::string::npos)
        << game.TextOf("Entry1Details");

    // Capitals find "Meadow run", so the search ignores case.
    Search("MEADOW");
    ASSERT_TRUE(Shows("Entry0Name", "Meadow run"));
    EXPECT_EQ(game.Find("Entry1"), nullptr) << "one level found";
    game.Click("Entry0Like");
    // Asks the server rather than the scene, which proves that the like was stored.
    ASSERT_TRUE(FramesUntil([&] { return server.Fetch(meadow).Likes == 1; }));
    EXPECT_TRUE(Shows("Status", "Thank you for the like!"));
    game.Click("Entry0Report");
    EXPECT_TRUE(Shows("Status", "Thank you. The catalogue's keepers will look at it."));
    EXPECT_NE(server.Admin({"reports"}).Out.find("Meadow run"), std::string::npos);
    Search("nowhere");
    EXPECT_TRUE(Shows("LevelsPage", "No level found"));
    // The empty search brings both levels back; without it the list to sort would still be the
    // empty one for "nowhere".
    Search("");
    game.Click("SortButton");
    // The meadow is the older level, so with one like against none it can come first by likes but
    // not by age.
    ASSERT_TRUE(Shows("Entry0Name", "Meadow run")) << "the liked level first";
    EXPECT_EQ(game.TextOf("SortButtonCaption"), "Most liked");

    game.Click("Entry0Play");
    ASSERT_TRUE(FramesUntil([&] { return game.World().ActiveSceneName() == "LevelHandler"; }));
    EXPECT_EQ(Skipmoor::CustomLevel::Current()->Name, "Meadow run");
    auto* play = game.World().FindObjectOfType<LevelHandlerScene>();
    // Held down, not tapped: the player runs right across the frames until the level is won.
    Engine::Input::State().Press(KeyCalled("Right"));
    const bool won =
        FramesUntil([&] { return play->GetGameState() == LevelHandlerScene::GameState::Win; });
    // Released before the win is asserted, since a failed assertion leaves the test at once and
    // the key would stay pressed in the input state.
    Engine::Input::State().Release(KeyCalled("Right"));
    ASSERT_TRUE(won);
    game.Click("GoalQuitButton");
    ASSERT_TRUE(FramesUntil([&] { return game.World().ActiveSceneName() == "Community"; }));
    // The scene changes without waiting for the catalogue to count the clear, so the count is
    // polled before the details are read.
    ASSERT_TRUE(FramesUntil([&] { return server.Fetch(meadow).Clears == 1; }));
    const Skipmoor::Catalogue::LevelDetail played = server.Fetch(meadow);
    EXPECT_EQ(played.Plays, 1);
    EXPECT_GT(played.BestSeconds, 0.1);
}

TEST_F(CommunitySceneTest, ACatalogueThatCannotBeReachedIsSaidInWords) {
    // A port nobody listens on: the server's, once it is gone.
    const int port = CatalogueServer().Port();
    // Kept in a variable because the expected message has to repeat the address exactly.
    const std::string address = "http://127.0.0.1:" + std::to_string(port);
    Skipmoor::Community::SetCatalogueAddress(address);
    game.Open("Community");
    EXPECT_TRUE(Shows("Status", "Cannot reach the catalogue at " + address + "."))
        << game.TextOf("Status");
    EXPECT_EQ(game.TextOf("LevelsPage"), "No levels to show");
    // The scene can still be left after the failure, back to the level selection.
    game.Click("LevelsClose");
    EXPECT_TRUE(FramesUntil([&] { return game.World().ActiveSceneName() == "LevelSelect"; }));
}

}  // namespace
