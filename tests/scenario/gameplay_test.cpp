// Visits of the gameplay scene over small authored levels, played with the keyboard where that
// is cheap, and with the pieces' class-wide events where a level would have to be long.
#include "scenario/gameplay_fixture.h"

#include <algorithm>
#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/system/vibrator.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_service.h"
#include "engine/util/locale.h"
#include "engine/util/log.h"
#include "engine/util/settings_store.h"
#include "entities/enemy_yellow_face_controller.h"
#include "entities/input_wrapper.h"
#include "entities/interactive_goal_controller.h"
#include "entities/interactive_goal_flag_controller.h"
#include "entities/interactive_object_controller.h"
#include "entities/level.h"
#include "entities/player_controller.h"
#include "game_core/stored_keys.h"
#include "gameplay/haptic_feedback.h"
#include "support/key_called.h"

using namespace Skipmoor;
using Engine::Key;
using ::Level::Enums::LevelItemType;

namespace {

// Start, two coins, spikes: every attempt scores 200 and dies.
constexpr const char* COINS_THEN_SPIKES = "0;66;0;5;5;0;2;0;0;0;0;0;0;0;0;0";
// Start, a heart, spikes.
constexpr const char* HEART_THEN_SPIKES = "0;66;0;7;0;2;0;0;0;0;0;0";
// Start, a sign, a treasure, a coin and the flag.
constexpr const char* SIGN_TREASURE_COIN_FLAG = "0;66;0;101;0;6;5;0;88;0;0;0";
// Two money bags and a map are needed; one bag and the map lie before the flag, two bags after.
constexpr const char* GOALS_AROUND_THE_FLAG = "0;66;0;202;207;0;88;0;202;202;0;0";
// The order here is the order of CurrentGoals() and of the HUD's slots: bags at 0, the map at 1.
// WriteLevel puts the text between the brackets of LevelGoals, so it carries none of its own.
constexpr const char* TWO_BAGS_AND_A_MAP =
    R"({"Type": 202, "Count": 2}, {"Type": 207, "Count": 1})";
// A number without level files: the procedural generator builds it and sets no goals.
constexpr int GENERATED_LEVEL = 50;

// Adds the four levels and short ways to read the screen. Tests either walk the player with held
// keys or invoke the pieces' static events, which reach the controller without the player having
// to touch anything.
struct GameplayTest : GameplayFixture {
    // The level files must exist before a test calls Visit. The base constructor has already made
    // the Levels folder and set the asset root. The separator is fixed so that scores such as
    // "1,200" read the same under every system locale.
    GameplayTest() {
        Engine::Locale::OverrideSeparator(",");
        WriteLevel(1, COINS_THEN_SPIKES);
        WriteLevel(2, HEART_THEN_SPIKES);
        WriteLevel(3, SIGN_TREASURE_COIN_FLAG);
        WriteLevel(4, GOALS_AROUND_THE_FLAG, TWO_BAGS_AND_A_MAP);
    }
    bool Shown(const std::string& name) { return game.Find(name) != nullptr; }
    // The player's highest upward speed over some frames: above 10 is a jump.
    float HighestRise(int frames) {
        // The body is held by reference over all the frames, so the scene must stay loaded during
        // the call. It must already have a player, as none of the pointers on the way is checked.
        const auto& body = *game.World()
                                .FindObjectOfType<PlayerController>()
                                ->Owner()
                                .GetComponent<Engine::Rigidbody>();
        // Starts from the present speed, so a rise already under way counts too, and a falling
        // player gives a negative result if nothing lifts him.
        float highest = body.Velocity().y;
        for (int i = 0; i < frames; ++i) {
            game.Frames(1);
            highest = std::max(highest, body.Velocity().y);
        }
        return highest;
    }
    std::string ScoreLine() {
        return Controller().Transition->Score->GetComponent<Engine::Text>()->GetText();
    }
    Engine::Button* Focused() { return Engine::UiService::Current()->Navigation().Focused(); }
    // Gives null for an object that is missing or has no button, so a test can compare the result
    // with Focused() without checking first.
    Engine::Button* ButtonNamed(const std::string& name) {
        Engine::SceneObject* object = game.Find(name);
        return object ? object->GetComponent<Engine::Button>() : nullptr;
    }
};

TEST_F(GameplayTest, AFreshVisitShowsTheIntroThenPlaysFromOneFortyWithFourLives) {
    Visit(1);
    EXPECT_EQ(Controller().GetGameState(), State::Initializing);
    EXPECT_EQ(game.TextOf("LevelValue"), "Level 1");
    EXPECT_EQ(game.TextOf("LevelNameValue"), "");
    EXPECT_EQ(game.TextOf("IntroLivesValue"), "4");
    EXPECT_FALSE(Shown("GameOverTitle"));
    EXPECT_FALSE(Shown("GameInfo"));
    EXPECT_FALSE(InputWrapper::Instance().IsEnabled());

    int introFrames = 0;
    // The limit of 600 frames turns an intro that never ends into a failed assertion below, not a
    // test that hangs.
    while (Controller().GetGameState() == State::Initializing && introFrames < 600) {
        game.Frames(1);
        ++introFrames;
    }
    // 90 frames are 1.5 seconds at 60 frames a second. The load comes on top, so this is a lower
    // bound only.
    EXPECT_GE(introFrames, 90) << "the intro lasts the load and 1.5 seconds";
    ASSERT_EQ(Controller().GetGameState(), State::Playing);
    EXPECT_EQ(game.TextOf("TimeValue"), "1:40");
    EXPECT_EQ(game.TextOf("LivesValue"), "4");
    EXPECT_EQ(game.TextOf("ScoreValue"), "0");
    EXPECT_FALSE(Shown("Transition"));
    EXPECT_TRUE(Shown("VirtualInput"));
    EXPECT_TRUE(Shown("HintMessage"));
    EXPECT_FALSE(Shown("HintBox"));
    EXPECT_TRUE(InputWrapper::Instance().IsEnabled());

    game.Frames(1);
    // The HUD rounds down to whole seconds: 100 seconds read 1:40, and one frame later a little
    // over 99.9 already reads 1:39.
    EXPECT_EQ(game.TextOf("TimeValue"), "1:39");
    EXPECT_EQ(Controller().TotalScore(), 0);
}

TEST_F(GameplayTest, ThreeDeathsRestartTheLevelAndTheFourthEndsTheGameWithTheWholeScore) {
    Visit(1);
    for (int death = 1; death <= 3; ++death) {
        // The state stays Lose through the intro after a death. Without this wait the next
        // HoldUntil would see the old Lose and return at once, with no second death.
        ASSERT_TRUE(RunUntil(State::Playing));
        ASSERT_TRUE(HoldUntil(KeyCalled("Right"), State::Lose)) << "death " << death;
        const int lives = LevelHandlerScene::TOTAL_LIVES - death;
        EXPECT_EQ(Controller().Lives(), lives);
        EXPECT_EQ(game.TextOf("LevelValue"), "Level 1");
        EXPECT_EQ(game.TextOf("IntroLivesValue"), std::to_string(lives));
        // Each attempt picks up two coins of 100, so the totals run 200, 400, 600. The best score
        // keeps pace, because each total beats the one before it.
        const std::string total = std::to_string(200 * death);
        // NOLINTNEXTLINE(performance-inefficient-string-concatenation)
        EXPECT_EQ(ScoreLine(), "your score " + total + "\nbest score " + total);

        ASSERT_TRUE(RunUntil(State::Playing));
        // Score belongs to one attempt and starts again at 0, while TotalScore adds up over the
        // whole visit.
        EXPECT_EQ(Controller().Score(), 0);
        EXPECT_EQ(game.TextOf("ScoreValue"), "0");
        EXPECT_EQ(Controller().TotalScore(), 200 * death)
            << "the total keeps the lost attempt's coins";
        EXPECT_EQ(game.TextOf("LivesValue"), std::to_string(lives));
        // The lost attempt's level must be gone once the new one stands; two at once would double
        // the pieces and the ground.
        EXPECT_EQ(game.World().FindObjectsOfType<Skipmoor::Level>().size(), 1u);
    }

    // The loop ended in Playing with one life left, so this death takes the count from 1 to 0 and
    // no new attempt follows.
    ASSERT_TRUE(HoldUntil(KeyCalled("Right"), State::Lose));
    EXPECT_EQ(Controller().Lives(), 0);
    EXPECT_TRUE(Shown("GameOverTitle"));
    EXPECT_FALSE(Shown("IntroContainer"));
    EXPECT_TRUE(Shown("Score"));
    // The final life's coins are in the score line and the best score.
    EXPECT_EQ(ScoreLine(), "your score 800\nbest score 800");
    EXPECT_EQ(Engine::Settings::GetInt(StoredKeys::BEST_SCORE), 800);
    EXPECT_EQ(advertsShown, 0);

    // Just short of the game-over wait: the scene is still open, but its level has already been
    // removed. The next 0.2 seconds carry the clock past the end of the wait.
    game.Seconds(1.9);
    EXPECT_EQ(game.World().ActiveSceneName(), "LevelHandler");
    EXPECT_TRUE(game.World().FindObjectsOfType<Skipmoor::Level>().empty());
    game.Seconds(0.2);
    EXPECT_EQ(advertsShown, 1) << "offered as the title is asked for";
    // Asking for a scene does not switch at once; the title becomes the active scene in the
    // following frame.
    game.Frames(1);
    EXPECT_EQ(game.World().ActiveSceneName(), "Title");
}

TEST_F(GameplayTest, ADeathDuringTheIntroReplacesTheAttemptUnderWay) {
    Visit(1);
    game.Seconds(0.5);
    ASSERT_EQ(Controller().GetGameState(), State::Initializing);
    // Invoked directly, since the player cannot reach any spikes while the intro still holds the
    // input back.
    PlayerController::PlayerDeathEvent.Invoke();
    // The first attempt's intro would have ended here; the new one's goes on.
    game.Seconds(1.2);
    // 1.7 seconds into the visit the first intro would be over, but the second one began at about
    // 0.5 and needs 1.5 seconds of its own. A timer left over from the first attempt would show
    // here as Playing.
    EXPECT_EQ(Controller().GetGameState(), State::Lose);
    ASSERT_TRUE(RunUntil(State::Playing));
    EXPECT_EQ(Controller().Lives(), 3);
    EXPECT_EQ(game.World().FindObjectsOfType<Skipmoor::Level>().size(), 1u);
}

TEST_F(GameplayTest, AnExtraLifePostponesTheGameOverByOneDeath) {
    Visit(2);
    // Each attempt goes 4 + 1 - 1 = 4, so even the fourth death, which ends the game on level 1,
    // leaves the count where it was.
    for (int death = 1; death <= 4; ++death) {
        ASSERT_TRUE(RunUntil(State::Playing));
        ASSERT_TRUE(HoldUntil(KeyCalled("Right"), State::Lose)) << "death " << death;
        EXPECT_EQ(Controller().Lives(), 4) << "a heart, then a death";
        EXPECT_FALSE(Shown("GameOverTitle"));
    }
    ASSERT_TRUE(RunUntil(State::Playing));
    // Three more hearts take 4 to 7: lives may rise above the number a visit starts with.
    for (int i = 0; i < 3; ++i) InteractiveExtraLifeController::StartInteractionEvent.Invoke();
    game.Frames(1);
    EXPECT_EQ(game.TextOf("LivesValue"), "7");
}

TEST_F(GameplayTest, AWinShowsTheGoalMenuStoresProgressAndNextPlaysTheFollowingLevel) {
    Visit(3);
    ASSERT_TRUE(RunUntil(State::Playing));
    EnemyYellowFaceController::StartInteractionEvent.Invoke();  // a defeated enemy: like a coin
    ASSERT_TRUE(HoldUntil(KeyCalled("Right"), State::Win));

    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    // 100 for the enemy, 100 for the coin and 1,000 for the treasure. The goal menu counts the
    // treasure, while TotalScore below keeps to the first two and stays at 200.
    EXPECT_EQ(game.TextOf("GoalScoreValue"), "1,200");
    EXPECT_EQ(game.TextOf("TreasuresValue"), "1");
    EXPECT_EQ(Controller().TotalScore(), 200) << "treasures are not in the total";
    EXPECT_EQ(Controller().TreasuresCollected(), 1);
    // The HUD is hidden by now, so its text is read through the controller's pointer and not
    // looked up by name.
    EXPECT_EQ(game.TextOf("GoalTimeValue"), Controller().GameInfo->TimeValue->GetText())
        << "the time left";
    EXPECT_FALSE(Shown("GameInfo"));
    // Winning level 3 stores 4, the level to play next.
    EXPECT_EQ(Engine::Settings::GetInt(StoredKeys::CURRENT_PROGRESS), 4);
    EXPECT_EQ(advertsShown, 1);
    EXPECT_EQ(Controller().Transition->LevelNameValue->GetText(), "");
    // The sign's message was shown on the way and hidden after it.
    EXPECT_EQ(Controller().HintMessage->MessageValue->GetText(), "Hello there.");
    EXPECT_FALSE(Controller().HintMessage->Container->ActiveSelf());
    // Asserted before the focus is compared, as ButtonNamed gives null for a missing button and
    // null would equal having no focus at all.
    ASSERT_TRUE(Shown("NextButton"));
    EXPECT_EQ(Focused(), ButtonNamed("NextButton"));

    // The frames go on running for a second, but with the time scale at 0 they must take nothing
    // off the countdown.
    const float frozen = Controller().TimeLeft();
    game.Seconds(1.0);
    EXPECT_EQ(Controller().TimeLeft(), frozen);

    game.Click("NextButton");
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    // The state changes to Playing only when the intro ends, so code that sees Win can be in the
    // goal menu or already in the next level's intro.
    EXPECT_EQ(Controller().GetGameState(), State::Win) << "through the next intro";
    EXPECT_EQ(Session::Instance().GetLevelId(), 4);
    EXPECT_EQ(game.TextOf("LevelValue"), "Level 4");
    EXPECT_EQ(game.TextOf("IntroLivesValue"), "4");
    ASSERT_TRUE(RunUntil(State::Playing));
    EXPECT_EQ(Controller().Get_levelid(), 4);
    EXPECT_EQ(game.TextOf("TimeValue"), "1:40");
    EXPECT_EQ(Controller().Score(), 0);
    // The next level starts with a score of 0, but the total of 200 is carried over from the level
    // just won.
    EXPECT_EQ(Controller().TotalScore(), 200);
}

TEST_F(GameplayTest, GoalsHoldTheFlagBackUntilEveryCountIsMet) {
    Engine::LogCapture log;
    Visit(4);
    ASSERT_TRUE(RunUntil(State::Playing));
    // Past the flag with one bag of two and the map, on to the two bags behind it.
    Hold(KeyCalled("Right"), 2.5);
    // The player has run over the flag with one bag of the two, and that touch must not win.
    EXPECT_EQ(Controller().GetGameState(), State::Playing);
    ASSERT_EQ(Controller().CurrentGoals().size(), 2u);
    // One bag before the flag and two behind it make 3, one more than the goal of 2. The count is
    // not capped at the target.
    EXPECT_EQ(Controller().CurrentGoals()[0].Count, 3) << "counting goes on beyond the target";
    EXPECT_EQ(Controller().CurrentGoals()[1].Count, 1);

    // An item of a kind the level has no goal for is reported and counts nowhere.
    InteractiveGoalController::StartInteractionEvent.Invoke(LevelItemType::Food);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(Controller().CurrentGoals()[0].Count, 3);
    EXPECT_EQ(Controller().CurrentGoals()[1].Count, 1);

    // Walks back over the same flag, so a flag that has turned the player away once must still
    // answer a second touch.
    ASSERT_TRUE(HoldUntil(KeyCalled("Left"), State::Win));
}

TEST_F(GameplayTest, TheHudCountsTheGoalsAndTheFlagSaysWhatIsStillMissing) {
    Visit(4);
    ASSERT_TRUE(RunUntil(State::Playing));
    game.Frames(1);
    // Slot i shows goal i of the level's settings. The reference is good only while this scene
    // stays loaded.
    const std::vector<GoalSlot>& slots = Controller().GameInfo->GoalSlots;
    EXPECT_EQ(game.TextOf("GoalValue0"), "0/2");
    EXPECT_EQ(slots[0].Picture->GetSprite()->Name(), "MoneyBag");
    EXPECT_EQ(game.TextOf("GoalValue1"), "0/1");
    EXPECT_EQ(slots[1].Picture->GetSprite()->Name(), "Map");
    EXPECT_TRUE(Shown("GoalValue1Row"));
    EXPECT_FALSE(Shown("GoalValue2Row"));

    InteractiveGoalController::StartInteractionEvent.Invoke(LevelItemType::MoneyBag);
    InteractiveGoalFlagController::StartInteractionEvent.Invoke();
    game.Frames(1);
    EXPECT_EQ(Controller().GetGameState(), State::Playing) << "the win rule is unchanged";
    EXPECT_EQ(game.TextOf("GoalValue0"), "1/2");
    ASSERT_TRUE(Controller().HintMessage->Container->ActiveSelf());
    std::string hint = Controller().HintMessage->MessageValue->GetText();
    // Line breaks become spaces, so the check does not depend on where the message is wrapped to
    // fit its box.
    std::replace(hint.begin(), hint.end(), '\n', ' ');
    EXPECT_EQ(hint, "Find one more money bag before the flag. Find one more map before the flag.");
    game.Seconds(LevelHandlerScene::FLAG_HINT_SECONDS + 0.2);
    EXPECT_FALSE(Controller().HintMessage->Container->ActiveSelf()) << "the hint goes by itself";

    InteractiveGoalController::StartInteractionEvent.Invoke(LevelItemType::Map);
    // The hint is made afresh from the counts at each touch of the flag. With bags at 1 of 2 and
    // the map at 1 of 1, only the bags are named now.
    InteractiveGoalFlagController::StartInteractionEvent.Invoke();
    game.Frames(1);
    EXPECT_EQ(game.TextOf("GoalValue1"), "1/1");
    hint = Controller().HintMessage->MessageValue->GetText();
    std::replace(hint.begin(), hint.end(), '\n', ' ');
    EXPECT_EQ(hint, "Find one more money bag before the flag.") << "the map is no longer missing";
}

TEST_F(GameplayTest, TheFlagWinsAtOnceOnALevelWithoutGoals) {
    Engine::LogCapture log;
    Visit(GENERATED_LEVEL);
    ASSERT_TRUE(RunUntil(State::Playing));
    game.Frames(1);
    EXPECT_FALSE(Shown("GoalValue0Row")) << "a level without goals shows none";
    // The same kind of item counts on level 4. Here there is no goal to add it to, so it must be
    // reported and do no harm.
    InteractiveGoalController::StartInteractionEvent.Invoke(LevelItemType::Map);
    EXPECT_EQ(log.ErrorCount(), 1) << "no goals were set: the item is reported";
    InteractiveGoalFlagController::StartInteractionEvent.Invoke();
    // Checked without running a frame: the win is decided inside the event's own call.
    EXPECT_EQ(Controller().GetGameState(), State::Win);
}

// One case: which event comes first and how many lives are spent beforehand, then the state and
// lives expected once both events have been sent.
struct SameStep {
    const char* Name;
    bool DeathFirst;
    int EarlierDeaths;
    LevelHandlerScene::GameState Decided;
    int Lives;
};

TEST_F(GameplayTest, TheFirstOfADeathAndTheFlagInOneStepDecidesTheAttempt) {
    // The win leaves time stopped, so it comes last.
    for (const SameStep& c :
         {SameStep{"spikes, then flag", true, 0, GameplayTest::State::Lose, 3},
          SameStep{"last life, then flag", true, 3, GameplayTest::State::Lose, 0},
          SameStep{"flag, then spikes", false, 0, GameplayTest::State::Win, 4}}) {
        SCOPED_TRACE(c.Name);
        // Every case opens the scene anew and so starts with four lives, whatever the case before
        // has spent. Three earlier deaths then leave exactly one.
        Visit(GENERATED_LEVEL);
        for (int death = 0; death < c.EarlierDeaths; ++death) {
            ASSERT_TRUE(RunUntil(State::Playing));
            PlayerController::PlayerDeathEvent.Invoke();
        }
        ASSERT_TRUE(RunUntil(State::Playing));
        // No frame runs between the two events, so both fall in one step. The first decides and
        // the second must change nothing: a flag after a death wins nothing, and a death after the
        // flag leaves all 4 lives.
        if (c.DeathFirst) PlayerController::PlayerDeathEvent.Invoke();
        InteractiveGoalFlagController::StartInteractionEvent.Invoke();
        if (!c.DeathFirst) PlayerController::PlayerDeathEvent.Invoke();
        EXPECT_EQ(Controller().GetGameState(), c.Decided);
        EXPECT_EQ(Controller().Lives(), c.Lives);
        EXPECT_EQ(Shown("GoalMenu"), c.Decided == State::Win);
        EXPECT_EQ(Engine::Time::TimeScale(), c.Decided == State::Win ? 0.0f : 1.0f);
        // After a win time stands still until the player picks a button, so there is no restart to
        // wait for.
        if (c.Decided == State::Win) continue;
        // The restart, or the game over, runs its course.
        if (c.Lives > 0) {
            EXPECT_TRUE(RunUntil(State::Playing));
        } else {
            // Longer than the game-over wait, with room for the extra frame in which the title
            // opens.
            game.Seconds(2.5);
            EXPECT_EQ(game.World().ActiveSceneName(), "Title");
        }
    }
}

TEST_F(GameplayTest, ADeathDuringTheIntroAfterNextCostsALife) {
    Visit(GENERATED_LEVEL);
    ASSERT_TRUE(RunUntil(State::Playing));
    InteractiveGoalFlagController::StartInteractionEvent.Invoke();
    game.Click("NextButton");
    game.Seconds(0.5);
    ASSERT_EQ(Controller().GetGameState(), State::Win) << "the next level's intro";
    // The state is still Win here, as it is right after the flag, where a death is ignored. Once
    // Next has been clicked a new attempt has begun, and a death must count again.
    PlayerController::PlayerDeathEvent.Invoke();
    EXPECT_EQ(Controller().GetGameState(), State::Lose);
    EXPECT_EQ(Controller().Lives(), 3);
    ASSERT_TRUE(RunUntil(State::Playing));
    // The retry plays level 51, the one whose intro was interrupted, and does not fall back to the
    // level already won.
    EXPECT_EQ(Controller().Get_levelid(), GENERATED_LEVEL + 1);
}

TEST_F(GameplayTest, TheGamepadsAOnPlayResumesWithoutAJump) {
    Visit(GENERATED_LEVEL);
    ASSERT_TRUE(RunUntil(State::Playing));
    game.Seconds(0.5);  // standing on the start ground
    Engine::Input::State().Press(KeyCalled("Escape"));
    game.Frames(1);
    Engine::Input::State().Release(KeyCalled("Escape"));
    ASSERT_EQ(Focused(), ButtonNamed("PlayButton"));

    Engine::InputState& input = Engine::Input::State();
    const size_t a = static_cast<size_t>(Engine::GamepadButton::A);
    input.GamepadConnected = true;
    // Both the held and the pressed flag are set, as for a real press. The frame that follows must
    // give the press to the focused Play button alone.
    input.PadHeld[a] = input.PadDown[a] = true;
    game.Frames(1);
    input.PadHeld[a] = false;
    EXPECT_EQ(Controller().GetGameState(), State::Playing);
    // A jump rises at more than 10, so a limit of 1 over 20 frames also catches a jump that comes
    // some frames after play resumes.
    EXPECT_LT(HighestRise(20), 1.0f) << "the press was the menu's";
}

TEST_F(GameplayTest, AJumpTappedWithinOneFrameJumpsOnEveryDevice) {
    // Make does a whole press and release with no frame in between. It is given the centre of the
    // on-screen Jump button, which the keyboard has no use for.
    struct Tap {
        const char* Device;
        std::function<void(Engine::Vec2 button)> Make;
    };
    const Tap taps[] = {
        {"keyboard",
         [](Engine::Vec2) {
             Engine::Input::State().Press(KeyCalled("Space"));
             // By the time the next frame reads the input the key is up again, so a jump that
             // looked only at held keys would miss the tap.
             Engine::Input::State().Release(KeyCalled("Space"));
         }},
        {"touch",
         [](Engine::Vec2 button) {
             Engine::Input::State().Touches.push_back({3, button, true, true});
         }},
        {"mouse",
         [](Engine::Vec2 button) {
             Engine::Input::State().PressMouse(Engine::MouseButton::Left, button);
             Engine::Input::State().ReleaseMouse(Engine::MouseButton::Left, button);
         }},
    };
    for (const Tap& tap : taps) {
        SCOPED_TRACE(tap.Device);
        Visit(GENERATED_LEVEL);
        ASSERT_TRUE(RunUntil(State::Playing));
        game.Seconds(0.5);  // standing on the start ground
        // The position comes from the laid-out button, so the touch and the mouse hit it wherever
        // the layout puts it. It is read once play has begun, when the on-screen controls are
        // shown.
        const auto rect = Engine::RectLayout::ScreenRectOf(*game.Find("Jump"));
        ASSERT_TRUE(rect);
        tap.Make(rect->Center());
        EXPECT_GT(HighestRise(10), 10.0f);
    }
}

TEST_F(GameplayTest, RestartFromThePauseMenuSpendsALifeAndTheLastOneEndsTheGame) {
    Visit(1);
    ASSERT_TRUE(RunUntil(State::Playing));
    Hold(KeyCalled("Right"), 0.5);  // a coin or two on the way
    // Three restarts with 3, 2 and 1 lives left; the fourth, after the loop, spends the last one.
    for (int lives = LevelHandlerScene::TOTAL_LIVES - 1; lives > 0; --lives) {
        SCOPED_TRACE(lives);
        game.Click("PauseButton");
        ASSERT_EQ(Controller().GetGameState(), State::Paused);
        game.Click("RestartButton");
        // Pausing set the scale to 0. Left there, the new attempt's countdown would stand still.
        EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
        EXPECT_EQ(Controller().GetGameState(), State::Lose);
        EXPECT_EQ(Controller().Lives(), lives);
        EXPECT_EQ(game.TextOf("IntroLivesValue"), std::to_string(lives));
        ASSERT_TRUE(RunUntil(State::Playing));
        EXPECT_EQ(Session::Instance().GetLevelId(), 1) << "the same level again";
        EXPECT_EQ(Controller().Score(), 0);
        // Exact equality holds because RunUntil returns as soon as it sees Playing, before another
        // frame can take anything off the countdown.
        EXPECT_EQ(Controller().TimeLeft(), LevelHandlerScene::LEVEL_TIME) << "the countdown anew";
    }
    game.Click("PauseButton");
    game.Click("RestartButton");
    EXPECT_TRUE(Shown("GameOverTitle")) << "the game-over flow stays as it is";
    game.Seconds(LevelHandlerScene::GAME_OVER_SECONDS + 0.5);
    EXPECT_EQ(game.World().ActiveSceneName(), "Title");
}

TEST_F(GameplayTest, ThePauseMenusSwitchesTurnMusicAndSoundOffAndOn) {
    Visit(1);
    ASSERT_TRUE(RunUntil(State::Playing));
    game.Click("PauseButton");
    // The buttons flip the present setting, so the checks below hold only if both start switched
    // on.
    ASSERT_TRUE(Engine::Audio::MusicEnabled());
    game.Click("MusicButton");
    EXPECT_FALSE(Engine::Audio::MusicEnabled());
    EXPECT_TRUE(Engine::Audio::SoundEnabled());
    game.Click("SoundButton");
    EXPECT_FALSE(Engine::Audio::SoundEnabled());
    EXPECT_EQ(game.Find("MusicButton")->GetComponent<Engine::ImageWidget>()->GetSprite()->Name(),
              "ButtonMusicOff");
    game.Click("MusicButton");
    game.Click("SoundButton");
    EXPECT_TRUE(Engine::Audio::MusicEnabled());
    EXPECT_TRUE(Engine::Audio::SoundEnabled());
    EXPECT_EQ(Controller().GetGameState(), State::Paused) << "the switches leave the pause";
}

TEST_F(GameplayTest, PauseFreezesTheCountdownAndAnswersTheButtonEscapeStartAndFocusLoss) {
    Visit(1);
    Engine::Input::State().Press(KeyCalled("Escape"));  // during the intro: nothing
    game.Frames(1);
    Engine::Input::State().Release(KeyCalled("Escape"));
    ASSERT_TRUE(RunUntil(State::Playing));

    // Checks the pause however it came about, then lets two seconds of frames pass to see that it
    // holds. An ASSERT inside a lambda leaves only the lambda, so the rest of the test still runs.
    auto expectPausedFor = [&](const char* how) {
        SCOPED_TRACE(how);
        ASSERT_EQ(Controller().GetGameState(), State::Paused);
        EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
        EXPECT_TRUE(Shown("PauseMenu"));
        EXPECT_FALSE(Shown("GameInfo"));
        EXPECT_FALSE(Shown("VirtualInput"));
        EXPECT_EQ(Focused(), ButtonNamed("PlayButton"));
        const float time = Controller().TimeLeft();
        game.Seconds(2.0);
        EXPECT_EQ(Controller().TimeLeft(), time);
    };
    auto expectPlaying = [&](const char* how) {
        SCOPED_TRACE(how);
        EXPECT_EQ(Controller().GetGameState(), State::Playing);
        EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
        EXPECT_FALSE(Shown("PauseMenu"));
        EXPECT_TRUE(Shown("GameInfo"));
        EXPECT_TRUE(Shown("VirtualInput"));
    };
    auto tapPad = [&](Engine::GamepadButton button) {
        // Only the press is set, not the held flag: pausing and resuming answer the press alone.
        Engine::Input::State().PadDown.set(static_cast<size_t>(button));
        game.Frames(1);
    };

    game.Click("PauseButton");
    expectPausedFor("pause button");
    game.Click("PlayButton");
    expectPlaying("play button");
    const float time = Controller().TimeLeft();
    game.Frames(1);
    EXPECT_LT(Controller().TimeLeft(), time) << "the countdown goes on from where it stood";

    game.Tap(KeyCalled("Escape"));
    expectPausedFor("escape");
    game.Tap(KeyCalled("Escape"));
    expectPlaying("escape again");
    tapPad(Engine::GamepadButton::Start);
    expectPausedFor("start");
    tapPad(Engine::GamepadButton::Start);
    expectPlaying("start again");
    // Losing the focus pauses like a key, but getting it back is not relied on to resume; the
    // player presses the Play button below.
    Engine::Input::State().FocusLost = true;
    game.Frames(1);
    expectPausedFor("focus lost");
    game.Tap(KeyCalled("Enter"));  // the focused Play button
    expectPlaying("enter on the focused button");
}

TEST_F(GameplayTest, QuitFromEitherMenuRestoresTheTimeScaleAndOpensTheTitle) {
    for (const char* quit : {"QuitButton", "GoalQuitButton"}) {
        SCOPED_TRACE(quit);
        Visit(1);
        ASSERT_TRUE(RunUntil(State::Playing));
        // Each quit button belongs to its own menu: QuitButton to the pause and GoalQuitButton to
        // the win. Both menus stop time, as the assertion below makes sure before the click.
        if (std::string(quit) == "QuitButton") game.Click("PauseButton");
        else InteractiveGoalFlagController::StartInteractionEvent.Invoke();  // no goals: a win
        game.Frames(1);
        ASSERT_EQ(Engine::Time::TimeScale(), 0.0f);
        game.Click(quit);
        // The scale is back within the click itself, one frame before the title opens, so the
        // title never starts with time stopped.
        EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
        game.Frames(1);
        EXPECT_EQ(game.World().ActiveSceneName(), "Title");
    }
}

TEST_F(GameplayTest, TheCountdownStopsAtZeroOnTheHudAndTheLevelCanStillBeWon) {
    Visit(3);
    ASSERT_TRUE(RunUntil(State::Playing));
    // Leaves 40.5 seconds, which round down to 0:40. The half second keeps small frame errors away
    // from the change of digit.
    game.Seconds(LevelHandlerScene::LEVEL_TIME - 40.5);
    EXPECT_EQ(game.TextOf("TimeValue"), "0:40");
    game.Seconds(41.0);
    // Running out of time loses nothing: the countdown goes on to about -0.5 while the HUD and the
    // goal menu stop at 0:00.
    EXPECT_LT(Controller().TimeLeft(), 0.0f);
    EXPECT_EQ(game.TextOf("TimeValue"), "0:00");
    EXPECT_EQ(Controller().GetGameState(), State::Playing);
    ASSERT_TRUE(HoldUntil(KeyCalled("Right"), State::Win));
    EXPECT_EQ(game.TextOf("GoalTimeValue"), "0:00");
    // 100 for the coin and 1,000 for the treasure; a countdown below zero takes nothing off the
    // score.
    EXPECT_EQ(game.TextOf("GoalScoreValue"), "1,100");
}

}  // namespace

TEST_F(GameplayTest, ADeathAndAStompPulseTheVibrationUntilThePlayerSwitchesItOff) {
    // Held by reference, so the list also shows the pulses recorded after this line, over both
    // rounds.
    const auto& pulses = game.World().GetService<Engine::RecordingVibrator>()->Pulses();
    Visit(1);
    for (bool off : {false, true}) {
        // The scene is opened only once, so the switch has to work in the middle of a visit,
        // without a reload.
        Engine::Settings::SetInt(StoredKeys::VIBRATION_OFF, off ? 1 : 0);
        ASSERT_TRUE(RunUntil(State::Playing));
        EnemyYellowFaceController::StartInteractionEvent.Invoke();
        ASSERT_TRUE(HoldUntil(KeyCalled("Right"), State::Lose));
    }
    // Comparing the whole list checks both rounds at once: the first gives a stomp and then a
    // death pulse, and the second, switched off, must add nothing.
    EXPECT_EQ(pulses,
              (std::vector<int>{HapticFeedback::STOMP_PULSE_MS, HapticFeedback::DEATH_PULSE_MS}));
}
