// The level start: a loaded level with its goals, or a generated one.
#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "flow/session.h"
#include "game_core/level_goals_receiver.h"
#include "level_content/level_style_handler.h"
#include "level_fixture.h"

namespace {

// Stands in for the gameplay scene controller.
struct GoalsRecorder : Engine::Component, Skipmoor::ILevelGoalsReceiver {
    SKIPMOOR_COMPONENT(GoalsRecorder)
public:
    // Counting the calls tells a start that reported an empty list apart from one that never
    // reported.
    void SetGoals(std::vector<Level::LevelGoal> goals) override {
        Goals = std::move(goals);
        ++Calls;
    }
    std::vector<Level::LevelGoal> Goals;
    int Calls = 0;
};

struct LevelStartTest : LevelFixture {
    LevelStartTest() {
        CopyBuildPictures();
        // The recorder has to be in the world before StartLevel runs the frame in which goals are
        // reported.
        recorder = &world.CreateObject("LevelHandler").AddComponent<GoalsRecorder>();
    }
    // The session gets the level number first, because the level start runs in the frame after
    // activation and reads it there.
    void StartLevel(int32_t level) {
        Skipmoor::Session::Instance().PlayLevel(level);
        builder->Owner().SetActive(true);
        world.Frame(0.016);
    }
    GoalsRecorder* recorder = nullptr;
};

// Kinds 200 and 207 both become Goal pieces, two in all, whatever counts the settings ask for. The
// start in the first cell moves the player from the fixture's position to the origin.
TEST_F(LevelStartTest, LoadedLevelReportsItsGoals) {
    WriteResource("Levels/LevelContent3.txt", "66;200;207\r\n9;9;9\r\n");
    WriteResource("Levels/LevelSettings3.txt", R"({"LevelStyle": 0, "TableCaptions": [],
        "LevelGoals": [{"Type": 200, "Count": 1}, {"Type": 207, "Count": 3}]})");
    StartLevel(3);
    EXPECT_EQ(builder->levelid, 3);
    ASSERT_EQ(recorder->Calls, 1);
    ASSERT_EQ(recorder->Goals.size(), 2u);
    EXPECT_EQ(recorder->Goals[1].Type, Level::Enums::LevelItemType::Map);
    EXPECT_EQ(recorder->Goals[1].Count, 3);
    EXPECT_EQ(PiecesNamed("Goal").size(), 2u);
    EXPECT_EQ(player->Position(), Engine::Vec3(0.0f, 0.0f, 0.0f));
}

// There are no files for level 7, so it is generated, and the receiver is not called at all, not
// even with an empty list.
TEST_F(LevelStartTest, LevelWithoutResourceIsGeneratedWithoutGoals) {
    StartLevel(7);
    EXPECT_EQ(recorder->Calls, 0);
    EXPECT_EQ(PiecesNamed("GoalFlag").size(), 1u);
    EXPECT_EQ(PiecesNamed("SideWall").size(), 2u);
}

// Kind 4 gets through loading but cannot be built. The settings do list a goal, so zero calls show
// that goals are reported only once the build has succeeded.
TEST_F(LevelStartTest, FailedBuildReportsNoGoals) {
    WriteResource("Levels/LevelContent3.txt", "9;4;9\r\n");
    WriteResource(
        "Levels/LevelSettings3.txt",
        R"({"LevelStyle": 2, "TableCaptions": [], "LevelGoals": [{"Type": 200, "Count": 1}]})");
    Engine::LogCapture log;
    StartLevel(3);
    EXPECT_EQ(recorder->Calls, 0);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("cell kind 4"));
}

// A style number with no pictures would leave the ground invisible: it is said, naming the
// settings file, and the level is drawn as for style 0 (a style drawn from the level number).
TEST_F(LevelStartTest, AnUnknownStyleIsSaidAndDrawnAsStyleZero) {
    WriteResource("Levels/LevelContent3.txt", "66;0;0\r\n9;9;9\r\n");
    WriteResource("Levels/LevelSettings3.txt",
                  R"({"LevelStyle": 99, "TableCaptions": [], "LevelGoals": []})");
    Engine::LogCapture log;
    StartLevel(3);
    // The bad style costs one error line and the level start carries on; a land picture must be
    // set afterwards.
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("Levels/LevelSettings3: LevelStyle 99 is not a style"));
    EXPECT_TRUE(Level::LevelStyleHandler::Land());
    EXPECT_NE(Level::LevelStyleHandler::Style(), static_cast<Level::Enums::LevelStyle>(99));
}

}  // namespace
