// A visit of the gameplay scene at a level whose files are malformed: the level start fails with
// an error line that names the resource and the place in it, a notice tells the player, and the
// game stays responsive: the intro ends, the pause button and Escape pause and resume, and Quit
// opens the title.
#include "scenario/gameplay_fixture.h"

#include <string>

#include "engine/util/log.h"
#include "game_ui/notice_panel.h"
#include "support/key_called.h"

namespace {

constexpr int LEVEL = 7;
const std::string CONTENT = "Levels/LevelContent7";
const std::string SETTINGS = "Levels/LevelSettings7";
const std::string GOOD_SETTINGS = R"({"LevelStyle": 1, "TableCaptions": [], "LevelGoals": []})";

struct BadLevel {
    const char* Name;
    std::string Content;
    std::string Settings;
    // The error line holds this.
    std::string Expected;
};

std::ostream& operator<<(std::ostream& out, const BadLevel& bad) { return out << bad.Name; }

const BadLevel BAD_LEVELS[] = {
    {"BadCell", "0;0;0\n0;66;x\n10;10;10\n", GOOD_SETTINGS,
     CONTENT + ", line 2, cell 3: 'x' is not a number"},
    {"RaggedRows", "0;0;0\n0;66;0\n10;10\n", GOOD_SETTINGS,
     CONTENT + ", line 3: 2 cells where the first row (line 1) has 3"},
    {"UnknownCellKind", "0;0;0\n0;66;77\n10;10;10\n", GOOD_SETTINGS,
     CONTENT + ", row 2, cell 3: cell kind 77 has no piece"},
    {"InvalidJson", "0;0;0\n0;66;0\n10;10;10\n", R"({"LevelStyle": 1, "TableCaptions": [)",
     SETTINGS + ": not valid JSON ("},
};

struct BadLevelVisitTest : GameplayFixture, ::testing::WithParamInterface<BadLevel> {
    void WriteFiles(const BadLevel& bad) {
        std::ofstream(assets.Path() / (CONTENT + ".txt")) << bad.Content;
        std::ofstream(assets.Path() / (SETTINGS + ".txt")) << bad.Settings;
    }
};

TEST_P(BadLevelVisitTest, NamesTheResourceAndThePlaceAndPauseAndQuitStillWork) {
    WriteFiles(GetParam());
    Engine::LogCapture log;
    Visit(LEVEL);
    ASSERT_TRUE(RunUntil(State::Playing)) << "the intro ends although the level did not start";
    // The player is told in passing, and play goes on under the notice.
    const auto* notices = game.World().FindObjectOfType<Skipmoor::NoticePanel>();
    ASSERT_NE(notices, nullptr);
    EXPECT_EQ(notices->Shown(), "Level 7 could not be built as made: see the log");

    std::vector<std::string> errors;
    for (const Engine::LogLine& line : log.Lines())
        if (line.Level == Engine::LogLevel::Error) errors.push_back(line.Text);
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_NE(errors[0].find(GetParam().Expected), std::string::npos) << errors[0];

    game.Click("PauseButton");
    EXPECT_EQ(Controller().GetGameState(), State::Paused);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(log.Contains("PauseButtonOnClick called..."));
    game.Click("PlayButton");
    EXPECT_EQ(Controller().GetGameState(), State::Playing);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);

    game.Tap(KeyCalled("Escape"));
    ASSERT_EQ(Controller().GetGameState(), State::Paused);
    game.Click("QuitButton");
    EXPECT_EQ(game.World().ActiveSceneName(), "Title");
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(log.ErrorCount(), 1) << "nothing more went wrong on the way out";
}

INSTANTIATE_TEST_SUITE_P(Files, BadLevelVisitTest, ::testing::ValuesIn(BAD_LEVELS),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
