/*
 * Checks the time formatters against tables of values, then drives the score display, the
 * transition screen and the hint box through their public fields and setters. The panel tests put
 * the panels and their text objects together by hand in an empty world and read back the text or
 * the active flag. They share a fixture that opens the settings in a temporary folder of its own,
 * so a stored best score does not pass from one test to the next.
 */
#include "game_ui/panels.h"

#include <gtest/gtest.h>

#include "engine/util/locale.h"
#include "engine/util/settings_store.h"
#include "engine/util/temporary_folder.h"
#include "engine/world.h"
#include "game_core/stored_keys.h"
#include "game_ui/game_utils.h"

using namespace Skipmoor;

namespace {

TEST(GameUtilsTest, TimeFormat) {
    // Minutes are not carried into hours, so 6000 seconds show as 100 minutes, and a negative
    // count shows as 0:00, down to the smallest integer.
    const std::pair<int32_t, const char*> cases[] = {
        {0, "0:00"},   {9, "0:09"},      {59, "0:59"}, {60, "1:00"},        {65, "1:05"},
        {100, "1:40"}, {6000, "100:00"}, {-5, "0:00"}, {INT32_MIN, "0:00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(GameUtils::TimeFormat(seconds), text) << seconds;
}

TEST(GameUtilsTest, StepsFormatNeverShowsATimeBetterThanItWas) {
    // Sixty steps make a second and the hundredths are cut, not rounded: 1 step is 0.0166 s and
    // shows .01. The largest count leaves 847 steps after 596523 full minutes, which is 14.116 s
    // and shows 14.11.
    const std::pair<int32_t, const char*> cases[] = {
        {0, "0:00.00"},
        {1, "0:00.01"},
        {59, "0:00.98"},
        {60, "0:01.00"},
        {3599, "0:59.98"},
        {3600, "1:00.00"},
        {INT32_MAX, "596523:14.11"},
        {-1, "0:00.00"},
    };
    for (const auto& [steps, text] : cases) EXPECT_EQ(GameUtils::StepsFormat(steps), text) << steps;
}

struct PanelsTest : ::testing::Test {
    PanelsTest() { Engine::Settings::Open(folder.Path() / "settings"); }
    // This body runs before the members are destroyed, so the settings are closed while their
    // folder still exists.
    ~PanelsTest() override { Engine::Settings::Close(); }
    Engine::Text& TextObject(const char* name) {
        return world.CreateObject(name).AddComponent<Engine::Text>();
    }
    Engine::TemporaryFolder folder;
    Engine::World world;
};

TEST_F(PanelsTest, HudGroupsTheScoreAndShowsZero) {
    // Fixes the group separator, so that 1500 reads 1,500 whatever the locale of the machine.
    Engine::Locale::OverrideSeparator(",");
    GameInfoPanel& hud = world.CreateObject("GameInfo").AddComponent<GameInfoPanel>();
    hud.LivesValue = &TextObject("Lives");
    hud.ScoreValue = &TextObject("Score");
    hud.TimeValue = &TextObject("Time");
    hud.SetScore(0);
    EXPECT_EQ(hud.ScoreValue->GetText(), "0");
    hud.SetScore(1500);
    EXPECT_EQ(hud.ScoreValue->GetText(), "1,500");
    hud.SetLives(-1);
    EXPECT_EQ(hud.LivesValue->GetText(), "-1");
    hud.SetTime(99);
    EXPECT_EQ(hud.TimeValue->GetText(), "1:39");
}

TEST_F(PanelsTest, WriteScoreRaisesTheBestOnlyWhenBeaten) {
    TransitionPanel& panel = world.CreateObject("Transition").AddComponent<TransitionPanel>();
    Engine::SceneObject& score = world.CreateObject("Score");
    score.AddComponent<Engine::Text>();
    panel.Score = &score;
    Engine::Settings::SetInt(StoredKeys::BEST_SCORE, 500);
    // Equalling the best of 500 leaves it as it is; 800 then replaces it in the settings as well
    // as in the text, and 700 is measured against the stored 800.
    panel.WriteScore(500);
    EXPECT_EQ(score.GetComponent<Engine::Text>()->GetText(), "your score 500\nbest score 500");
    panel.WriteScore(800);
    EXPECT_EQ(Engine::Settings::GetInt(StoredKeys::BEST_SCORE), 800);
    EXPECT_EQ(score.GetComponent<Engine::Text>()->GetText(), "your score 800\nbest score 800");
    panel.WriteScore(700);
    EXPECT_EQ(score.GetComponent<Engine::Text>()->GetText(), "your score 700\nbest score 800");
}

TEST_F(PanelsTest, IntroAndGameOverSwitchTheirParts) {
    TransitionPanel& panel = world.CreateObject("Transition").AddComponent<TransitionPanel>();
    panel.IntroContainer = &world.CreateObject("Intro");
    panel.GameOverContainer = &world.CreateObject("GameOver");
    panel.Score = &world.CreateObject("Score");
    panel.LevelValue = &TextObject("Level");
    panel.LevelNameValue = &TextObject("Name");
    panel.LivesValue = &TextObject("Lives");
    panel.DisplayIntro(false);
    panel.DisplayGameOver(true);
    EXPECT_FALSE(panel.IntroContainer->ActiveSelf());
    EXPECT_TRUE(panel.Score->ActiveSelf());
    panel.SetIntro(7, "", 3);
    EXPECT_EQ(panel.LevelValue->GetText(), "Level 7");
    EXPECT_EQ(panel.LevelNameValue->GetText(), "") << "a level without a name shows no quotes";
    EXPECT_EQ(panel.LivesValue->GetText(), "3");
    panel.SetIntro(7, "Cliffs", 3);
    EXPECT_EQ(panel.LevelNameValue->GetText(), "\"Cliffs\"");
}

TEST_F(PanelsTest, HintBoxStartsHiddenAndFollowsShowAndHide) {
    Engine::SceneObject& object = world.CreateObject("HintMessage");
    // The panel is added and wired while its object is inactive, so that its first activation,
    // which hides the box, finds Container already set.
    object.SetActive(false);
    HintMessagePanel& hint = object.AddComponent<HintMessagePanel>();
    hint.Container = &world.CreateObject("Box", &object);
    hint.MessageValue = &TextObject("Message");
    object.SetActive(true);
    EXPECT_FALSE(hint.Container->ActiveSelf());
    hint.SetMessage(Engine::Message("Jump twice!"));
    hint.Show();
    EXPECT_TRUE(hint.Container->ActiveSelf());
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(hint.Container->ActiveSelf())
        << "the panel's own activation leaves the box as it was";
    hint.Hide();
    EXPECT_FALSE(hint.Container->ActiveSelf());
    EXPECT_EQ(hint.MessageValue->GetText(), "Jump twice!");
}

}  // namespace
