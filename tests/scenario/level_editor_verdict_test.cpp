// The bot's verdicts in the editor, headless: a route on a fair level, a search past its time,
// small levels it cannot finish with what it names, and a verdict kept by the last release.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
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
#include "game_core/best_times.h"
#include "game_core/cell_kinds.h"
#include "gameplay/level_handler_scene.h"
#include "level_content/level_key.h"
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

struct LevelEditorVerdictTest : EditorSceneTest {};

TEST_F(LevelEditorVerdictTest, TheBotFindsARouteInTheBackgroundOnAFairLevel) {
    game.Click("CheckButton");
    const std::optional<LevelVerdict>& verdict = EditorSession::Current().verdict;
    EXPECT_TRUE(Editor().Checking() || verdict) << "the check started";
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (Editor().Checking() && std::chrono::steady_clock::now() < until) game.Frames(1);
    ASSERT_TRUE(verdict);
    EXPECT_TRUE(verdict->Finishable) << VerdictSummary(*verdict);
    EXPECT_GT(verdict->RouteX.size(), 2u);
    EXPECT_GT(verdict->RouteX.back(), EditorGridView::CellCenter({0, 20}).x);
    EXPECT_TRUE(Editor().Grid->RouteShown());
    EXPECT_NE(Editor().Status().find("finishable"), std::string::npos);
}

TEST_F(LevelEditorVerdictTest, ASavedLevelsRouteIsKeptAsTheBotsTimeBesideItsBestTime) {
    const LevelDocument level = StarterLevel();
    Library().Save("Fair", level);
    EditorSession::Current().Load(level, "Fair");
    game.Frames(1);
    game.Click("CheckButton");
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (Editor().Checking() && std::chrono::steady_clock::now() < until) game.Frames(1);
    const std::optional<LevelVerdict>& verdict = EditorSession::Current().verdict;
    ASSERT_TRUE(verdict && verdict->Finishable);
    const std::string key =
        ::Level::MadeLevelKey({"Fair", ContentText(level), SettingsText(level), ""});
    EXPECT_EQ(Skipmoor::BestTimes::BotSteps(key),
              static_cast<int32_t>(std::lround(verdict->Seconds * 60.0f)));
}

TEST_F(LevelEditorVerdictTest, ACheckPastItsTimeLimitSaysItHasNotFinishedSearching) {
    // A wide level walled off in front of its flag: searching all of it takes many slices.
    LevelDocument level(30, 120);
    level.Fill({29, 0}, {29, 119}, K::Land);
    level.Fill({0, 116}, {28, 116}, K::Land);
    level.Set({28, 1}, K::Start);
    level.Set({28, 118}, K::Finish);
    BackgroundCheck check;
    const Skipmoor::CustomLevelFiles files{"walled", ContentText(level), SettingsText(level), ""};
    check.Start(files, {1, Skipmoor::INFINITY_LEVEL_SCENE, &Skipmoor::AddSimulationServices},
                {15, 100.0f, 20000}, 0.0);
    const std::optional<LevelVerdict> verdict = check.Poll();
    ASSERT_TRUE(verdict);
    EXPECT_FALSE(check.Running());
    EXPECT_TRUE(verdict->Error.empty()) << verdict->Error;
    EXPECT_TRUE(verdict->Unfinished);
    EXPECT_EQ(VerdictSummary(*verdict).rfind("not finished searching", 0), 0u)
        << VerdictSummary(*verdict);
    EXPECT_TRUE(ParseVerdictJson(VerdictJson(*verdict)).Unfinished);
}

// Small levels and what the bot must say of them, kept small so that a search of a few hundred
// segments has been everywhere the player can go. Cells are the editor's (from 0); the verdict
// counts from 1 as the level files do.
struct VerdictCase {
    const char* Name;
    int32_t Rows;
    int32_t Columns;
    // Adds to a level with ground along its last row, the start at column 1, the flag at the
    // next to last column.
    void (*Make)(LevelDocument& level);
    bool Finishable;
    // The places the verdict must name, and a cell the search must end beside (at most one
    // cell away, outside the walls).
    std::vector<std::pair<K, Cell>> Unreached;
    Cell EndNear;
    // What the editor's status line says of it.
    const char* Says;
};

void PrintTo(const VerdictCase& c, std::ostream* out) { *out << c.Name; }

LevelDocument Fixture(int32_t rows, int32_t columns, void (*make)(LevelDocument&)) {
    LevelDocument level(rows, columns);
    level.Fill({rows - 1, 0}, {rows - 1, columns - 1}, K::Land);
    level.Set({rows - 2, 1}, K::Start);
    level.Set({rows - 2, columns - 2}, K::Finish);
    make(level);
    return level;
}

void Fair(LevelDocument& level) { level.Set({5, 5}, K::Coin); }

// A column of land taller than the double jump in front of the flag.
void WalledFlag(LevelDocument& level) { level.Fill({0, 6}, {7, 6}, K::Land); }

// A money bag asked for, in a box of land a cell thick: the nearest the player gets is on top.
void BoxedGoal(LevelDocument& level) {
    level.Fill({5, 4}, {6, 6}, K::Land);
    level.Set({6, 5}, K::MoneyBag);
    level.SetGoal(K::MoneyBag, 1);
}

// A money bag asked for, far above the highest jump.
void HighGoal(LevelDocument& level) {
    level.Set({0, 5}, K::MoneyBag);
    level.SetGoal(K::MoneyBag, 1);
}

class VerdictTable : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(VerdictTable, NamesWhatCouldNotBeReachedAndWhereTheSearchEnded) {
    const VerdictCase& c = GetParam();
    GameHarness game;
    const LevelDocument level = Fixture(c.Rows, c.Columns, c.Make);
    const Skipmoor::CustomLevelFiles files{c.Name, ContentText(level), SettingsText(level), ""};
    const LevelVerdict verdict =
        CheckLevel(files, {1, Skipmoor::INFINITY_LEVEL_SCENE, &Skipmoor::AddSimulationServices},
                   {15, 100.0f, 600}, 60.0);
    ASSERT_TRUE(verdict.Error.empty()) << verdict.Error;
    ASSERT_EQ(verdict.Finishable, c.Finishable) << VerdictSummary(verdict);
    if (c.Finishable) {
        EXPECT_GT(verdict.RouteX.size(), 2u);
        EXPECT_TRUE(verdict.UnreachedTargets.empty());
        return;
    }
    EXPECT_TRUE(verdict.RouteX.empty());
    ASSERT_EQ(verdict.UnreachedTargets.size(), c.Unreached.size()) << verdict.Unreached;
    for (size_t i = 0; i < c.Unreached.size(); ++i) {
        const VerdictTarget& target = verdict.UnreachedTargets[i];
        EXPECT_EQ(target.Kind, Level::Enums::ToString(c.Unreached[i].first));
        EXPECT_EQ(target.Row, c.Unreached[i].second.Row + 1);
        EXPECT_EQ(target.Column, c.Unreached[i].second.Column + 1);
    }
    const Cell end{verdict.EndRow - 1, verdict.EndColumn - 1};
    EXPECT_LE(std::abs(end.Row - c.EndNear.Row), 1) << VerdictSummary(verdict);
    EXPECT_LE(std::abs(end.Column - c.EndNear.Column), 1) << VerdictSummary(verdict);
    EXPECT_NE(level.At(end), K::Land) << "the search cannot end inside a wall";
    EXPECT_NE(VerdictSummary(verdict).find(c.Says), std::string::npos) << VerdictSummary(verdict);
    EXPECT_EQ(ParseVerdictJson(VerdictJson(verdict)).UnreachedTargets.size(),
              verdict.UnreachedTargets.size());
}

// The player stands in row 6 of the eight-row levels (the ground is row 7) and in row 10 of the
// twelve-row one.
const VerdictCase VERDICT_CASES[] = {
    {"fair", 8, 12, Fair, true, {}, {}, ""},
    {"walled_flag",
     8,
     12,
     WalledFlag,
     false,
     {{K::Finish, {6, 10}}},
     {6, 5},
     "could not reach the goal flag at column 11, row 7; the search ended at column 6, row 7"},
    {"boxed_goal",
     8,
     9,
     BoxedGoal,
     false,
     {{K::MoneyBag, {6, 5}}},
     {4, 5},
     "could not reach the money bag at column 6, row 7;"},
    {"high_goal",
     12,
     9,
     HighGoal,
     false,
     {{K::MoneyBag, {0, 5}}},
     {5, 5},
     "could not reach the money bag at column 6, row 1;"},
};

INSTANTIATE_TEST_SUITE_P(LevelVerdict, VerdictTable, ::testing::ValuesIn(VERDICT_CASES),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(LevelEditorVerdictTest, TheVerdictOnAWalledOffFlagNamesItAndRingsWhereTheSearchEnded) {
    EditorSession::Current().Load(Fixture(8, 12, WalledFlag), "");
    game.Frames(1);
    game.Click("CheckButton");
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (Editor().Checking() && std::chrono::steady_clock::now() < until) game.Frames(1);
    const std::optional<LevelVerdict>& verdict = EditorSession::Current().verdict;
    ASSERT_TRUE(verdict);
    EXPECT_NE(Editor().Status().find("could not reach the goal flag at column 11, row 7; the "
                                     "search ended at column 6, row 7"),
              std::string::npos)
        << Editor().Status();
    const auto* status = game.Find("EditorStatus")->GetComponent<Engine::Text>();
    EXPECT_LE(status->PreferredSize().x, LevelEditorScene::STATUS_SIZE.x)
        << "the long verdict fits the status line: " << status->GetText();
    EXPECT_FALSE(Editor().Grid->RouteShown());
    const std::optional<Cell> ring = Editor().Grid->SearchEndShown();
    ASSERT_TRUE(ring);
    EXPECT_EQ(*ring, (Cell{verdict->EndRow - 1, verdict->EndColumn - 1}));
}

TEST_F(LevelEditorVerdictTest, AVerdictKeptByTheLastReleaseStillShowsAndOpensWithoutARing) {
    Library().Save("Old", StarterLevel());
    // As the last release wrote it: no unreached places, and of the search's end only its x.
    Library().SetVerdict(
        "Old",
        "{\"verdict\":\"not finishable\",\"finishable\":false,\"seconds\":3.50,\"segments\":"
        "12,\"budget_spent\":true,\"end_x\":6.400,\"unreached\":\"the goal flag\",\"error\":"
        "\"\",\"route_x\":[],\"route_y\":[]}");
    game.Click("LevelsButton");
    std::string shown = game.TextOf("Entry0Verdict");
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    EXPECT_EQ(shown,
              "not finishable: could not reach the goal flag; the search ended at column 6 (it ran "
              "out of tries)");
    game.Click("Entry0Open");
    game.Frames(1);
    const std::optional<LevelVerdict>& verdict = EditorSession::Current().verdict;
    ASSERT_TRUE(verdict);
    EXPECT_FALSE(verdict->EndCellKnown);
    EXPECT_TRUE(verdict->UnreachedTargets.empty());
    EXPECT_FALSE(Editor().Grid->SearchEndShown()) << "no ring where the end is not known";
    const LevelVerdict keptAgain = ParseVerdictJson(VerdictJson(*verdict));
    EXPECT_FALSE(keptAgain.EndCellKnown) << "saved again, the end is still of unknown place";
    EXPECT_EQ(VerdictSummary(keptAgain), VerdictSummary(*verdict));
}

}  // namespace
