/*
 * Checks how the session keeps the player's place in the game: which level is being played, how
 * far progress has come, and what the catalogue says about a level. Each test gets an empty
 * settings store and resource root in a temporary folder, and a world of its own. Values a session
 * reads when it is created must be stored before the first call to Instance. Progress is then
 * followed through the settings store, where asking for the next level also records it as reached.
 * The last test covers the component that writes the first-run values.
 */
#include "flow/session.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/util/log.h"
#include "engine/util/resources.h"
#include "engine/util/settings_store.h"
#include "engine/util/temporary_folder.h"
#include "flow/set_settings.h"
#include "game_core/stored_keys.h"

using namespace Skipmoor;
using Engine::Settings;

namespace {

struct SessionTest : ::testing::Test {
    SessionTest() {
        Settings::Open(folder.Path() / "settings");
        Engine::Resources::SetRoot(folder.Path());
    }
    // The store is closed before the members go. They are destroyed in reverse order, the world
    // first and the folder last, so the folder outlives both its users.
    ~SessionTest() override { Settings::Close(); }
    Engine::TemporaryFolder folder;
    Engine::World world;
};

TEST_F(SessionTest, OneInstanceOnOneHostAcrossSceneChanges) {
    Engine::SceneRegistry::Register("Empty", [](Engine::World&) {});
    Session& first = Session::Instance();
    EXPECT_EQ(&first, &Session::Instance());
    for (int i = 0; i < 5; ++i) {
        world.OpenScene("Empty");
        world.Frame(0.016);
        // Asking for the session again after each scene change must find the existing one, not add
        // a second.
        Session::Instantiate();
    }
    Engine::SceneObject* host = world.Find("Singleton");
    ASSERT_NE(host, nullptr);
    std::vector<Session*> sessions;
    host->CollectComponents(sessions, true);
    EXPECT_EQ(sessions.size(), 1u);
    EXPECT_EQ(&Session::Instance(), &first);
}

TEST_F(SessionTest, WinningRaisesProgressButNeverLowersIt) {
    Settings::SetInt(StoredKeys::CURRENT_PROGRESS, 5);
    Session& session = Session::Instance();
    session.PlayLevel(3);
    EXPECT_TRUE(session.HasNext());
    // Winning level 3 would unlock 4, which is below the stored 5, so the store keeps 5. Winning
    // level 5 below raises it to 6.
    EXPECT_EQ(Settings::GetInt(StoredKeys::CURRENT_PROGRESS), 5);
    session.PlayLevel(5);
    // Called for its side effect: HasNext stores the progress.
    session.HasNext();
    EXPECT_EQ(Settings::GetInt(StoredKeys::CURRENT_PROGRESS), 6);
    session.PlayNext();
    EXPECT_EQ(session.GetLevelId(), 6);
}

TEST_F(SessionTest, TheLastLevelNumberHasNoNextAndUnlocksOnlyItself) {
    Settings::SetInt(StoredKeys::CURRENT_PROGRESS, 5);
    Session& session = Session::Instance();
    session.PlayLevel(Session::LAST_LEVEL - 1);
    EXPECT_TRUE(session.HasNext());
    EXPECT_EQ(Settings::GetInt(StoredKeys::CURRENT_PROGRESS), Session::LAST_LEVEL);
    session.PlayNext();
    EXPECT_EQ(session.GetLevelId(), Session::LAST_LEVEL);
    EXPECT_FALSE(session.HasNext());
    EXPECT_EQ(Settings::GetInt(StoredKeys::CURRENT_PROGRESS), Session::LAST_LEVEL);
    // With no next level, PlayNext stays on the last one.
    session.PlayNext();
    EXPECT_EQ(session.GetLevelId(), Session::LAST_LEVEL);
}

TEST_F(SessionTest, ReadsThePageAndTheCatalogueOnCreation) {
    Settings::SetInt(StoredKeys::CURRENT_PAGE, 2);
    std::ofstream(folder.Path() / "LevelsPackage.json")
        << R"({"metadataList":[{"scene":"Infinity_level","levelName":""},{"scene":"Infinity_level","levelName":"Docks"}]})";
    Session& session = Session::Instance();
    EXPECT_EQ(session.page, 2);
    EXPECT_EQ(session.GetTotalLevels(), 2);
    session.PlayLevel(1);
    EXPECT_EQ(session.GetLevelMetadata().LevelName(), "Untitled");
    // The log line is written by SceneName, so the capture must start before that call.
    Engine::LogCapture log;
    EXPECT_EQ(session.GetLevelMetadata().SceneName(), "Infinity_level");
    EXPECT_TRUE(log.Contains("Scene Name : Infinity_level"));
    // Level numbers start at 1, so with two entries 3 is the first number out of range.
    session.PlayLevel(3);
    EXPECT_THROW(session.GetLevelMetadata(), std::out_of_range);
}

TEST_F(SessionTest, FirstRunValuesAreWrittenOnceUnlessAskedAgain) {
    SetSettings& settings = world.CreateObject("Settings").AddComponent<SetSettings>();
    world.Frame(0.016);
    EXPECT_EQ(Settings::GetInt(StoredKeys::CURRENT_PROGRESS), 1);
    EXPECT_EQ(Settings::GetInt(StoredKeys::SETTINGS_STATE), 1);
    // A 9 is no first-run value, so it shows whether the next component writes again.
    Settings::SetInt(StoredKeys::CURRENT_PROGRESS, 9);
    world.CreateObject("Again").AddComponent<SetSettings>();
    world.Frame(0.016);
    EXPECT_EQ(Settings::GetInt(StoredKeys::CURRENT_PROGRESS), 9);
    SetSettings& reset = world.CreateObject("Reset").AddComponent<SetSettings>(settings);
    reset.settettings = true;
    world.Frame(0.016);
    EXPECT_EQ(Settings::GetInt(StoredKeys::CURRENT_PROGRESS), 1);
}

}  // namespace
