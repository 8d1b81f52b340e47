#include "game_ui/notice_panel.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "engine/time.h"
#include "engine/util/settings_store.h"
#include "engine/util/temporary_folder.h"
#include "engine/world.h"
#include "game_core/player_notice.h"

using namespace Skipmoor;

namespace {

struct NoticePanelTest : ::testing::Test {
    ~NoticePanelTest() override {
        Engine::Time::SetTimeScale(1.0f);
        world.reset();
        Engine::Settings::Close();
    }
    NoticePanel& Panel() {
        Engine::SceneObject& canvas = world->CreateObject("Notices");
        NoticePanel& panel = canvas.AddComponent<NoticePanel>();
        panel.Message = world->CreateObject("Message", &canvas).AddComponent<Engine::Text>();
        world->Frame(Engine::Time::FIXED_STEP);
        return panel;
    }
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Engine::Time::FIXED_STEP); ++i)
            world->Frame(Engine::Time::FIXED_STEP);
    }
    Engine::TemporaryFolder folder;
    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>();
};

// A posted notice shows for its time even while the game stands still, then goes.
TEST_F(NoticePanelTest, ShowsAPostedNoticeForItsTimeThenHidesIt) {
    Engine::Settings::Open(folder.Path() / "settings");
    NoticePanel& panel = Panel();
    EXPECT_EQ(panel.Shown(), "");
    PlayerNotice::Post("Level 7 could not be built as made: see the log");
    EXPECT_EQ(panel.Shown(), "Level 7 could not be built as made: see the log");
    Engine::Time::SetTimeScale(0.0f);
    Seconds(NoticePanel::SHOW_SECONDS - 0.5f);
    EXPECT_NE(panel.Shown(), "");
    Seconds(1.0f);
    EXPECT_EQ(panel.Shown(), "");
}

// A second game on the same data folder is told at once that nothing it does is saved.
TEST_F(NoticePanelTest, SaysSoWhenAnotherGameHoldsTheDataFolder) {
    Engine::SettingsStore firstGame(folder.Path() / "settings");
    Engine::Settings::Open(folder.Path() / "settings");
    NoticePanel& panel = Panel();
    world->Frame(Engine::Time::FIXED_STEP);
    EXPECT_EQ(panel.Shown(), NoticePanel::READ_ONLY_TEXT);
}

// A data folder that cannot be written is said to be so, not taken for another game's. (Root
// writes into a read-only folder, so for the tests run as root a folder in the lock's place
// stands for it: the lock cannot be made either way.)
TEST_F(NoticePanelTest, SaysSoWhenTheDataFolderCannotBeWritten) {
    const auto data = folder.Path() / "data";
    std::filesystem::create_directories(data);
    if (::geteuid() == 0) {
        std::filesystem::create_directory(data / "settings.lock");
    } else {
        std::filesystem::permissions(
            data, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    Engine::Settings::Open(data / "settings");
    NoticePanel& panel = Panel();
    world->Frame(Engine::Time::FIXED_STEP);
    EXPECT_EQ(panel.Shown(), NoticePanel::UNWRITABLE_TEXT);
    std::filesystem::permissions(data, std::filesystem::perms::owner_all);
}

// Saving that starts failing is said once, not at every change after it.
TEST_F(NoticePanelTest, SaysOnceWhenSavingStartsToFail) {
    auto data = folder.Path() / "data";
    Engine::Settings::Open(data / "settings");
    NoticePanel& panel = Panel();
    std::filesystem::remove_all(data);
    std::ofstream(data.string()) << "";  // no folder to save into, even for root
    Engine::Settings::SetInt("current_page", 2);
    world->Frame(Engine::Time::FIXED_STEP);
    EXPECT_EQ(panel.Shown(), NoticePanel::UNSAVED_TEXT);
    Seconds(NoticePanel::SHOW_SECONDS + 0.5f);
    Engine::Settings::SetInt("current_page", 3);
    world->Frame(Engine::Time::FIXED_STEP);
    EXPECT_EQ(panel.Shown(), "");
    std::filesystem::remove(data);
}

}  // namespace
