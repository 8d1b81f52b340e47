// The options screen end to end, as a player uses it: opened from the title and from the pause
// menu, keys changed by pressing them, volumes by the sliders, and every choice still there after
// the game starts again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/key_names.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/time.h"
#include "engine/ui/rect_layout.h"
#include "engine/util/log.h"
#include "engine/util/settings_store.h"
#include "entities/on_screen_controls_fade.h"
#include "entities/player_controller.h"
#include "flow/session.h"
#include "game_core/game_actions.h"
#include "game_core/stored_keys.h"
#include "game_ui/fitted_text.h"
#include "game_ui/modal_panel.h"
#include "gameplay/level_handler_scene.h"
#include "gameplay/play_assists.h"
#include "headless/script.h"
#include "support/game_harness.h"
#include "support/key_called.h"
#include "support/text_fit.h"

using namespace Skipmoor;
using State = LevelHandlerScene::GameState;

namespace {

// Drives a headless game with clicks, key taps and small scripts, then checks both what the screen
// says and what the engine does. A choice goes from a widget to the running game and to the
// settings store; Restart is called where a test must show that the stored value comes back. The
// helpers open the options or bring a level into play, and the tests carry on from there. A level
// has to be started before Controller or Moves is used, because both look up objects of the
// gameplay scene.
struct OptionsTest : ::testing::Test {
    ~OptionsTest() override {
        // Both scales are set through free functions rather than through the game member, and the
        // tests change them. Without this reset a later test in the same process could start at 60
        // % speed or with text at 150 %.
        Engine::Time::SetTimeScale(1.0f);
        UiKit::SetTextScale(1.0f);
    }

    void Play(const std::string& script) {
        for (const Headless::Step& step : Headless::ParseScript(script, "test"))
            Headless::Perform(step, "test", game);
    }
    // Looks the scene up again on each call, so a test can open another scene or restart without
    // holding a stale reference. Throwing ends the test at once with a readable reason instead of
    // a null dereference.
    LevelHandlerScene& Controller() {
        auto* controller = game.World().FindObjectOfType<LevelHandlerScene>();
        if (!controller) throw std::runtime_error("the gameplay scene is not loaded");
        return *controller;
    }
    // The title, then level `number` in play.
    void StartLevel(int number) {
        // The level number goes to the session before the LevelHandler scene opens, so that the
        // scene finds it when it starts. Play does not begin at once, hence the wait, which is
        // bounded at 600 frames so that a level that never starts fails instead of hanging.
        game.Open("Title");
        Session::Instance().PlayLevel(number);
        game.Open("LevelHandler");
        for (int i = 0; i < 600 && Controller().GetGameState() != State::Playing; ++i)
            game.Frames(1);
        // A failed ASSERT returns from this helper only; the calling test still runs its next
        // lines.
        ASSERT_EQ(Controller().GetGameState(), State::Playing);
    }
    // Opens the options on the title, and their controls page.
    void OpenControlsOnTitle() {
        game.Open("Title");
        game.Click("OptionsButton");
        game.Click("ControlsPageTab");
    }
    // Presses a slot of an action's binding on the controls page, then the new key.
    void Rebind(const char* action, int slot, const char* key) {
        // Widget names are built from the action and the slot: "jump" and 0 give "jumpSlot0",
        // whose text is "jumpSlot0Caption". The click leaves the slot waiting, and the tap after
        // it supplies the key.
        game.Click(std::string(action) + "Slot" + std::to_string(slot));
        game.Tap(KeyCalled(key));
    }
    std::string SlotCaption(const char* action, int slot) {
        return game.TextOf(std::string(action) + "Slot" + std::to_string(slot) + "Caption");
    }
    // How far right the player is and how fast it rises at most while a script plays.
    std::pair<float, float> Moves(const std::string& script) {
        // The reference is held for the whole script, so the script must not leave the level. The
        // player is dereferenced without a check and has to exist already.
        const auto& body = *game.World()
                                .FindObjectOfType<PlayerController>()
                                ->Owner()
                                .GetComponent<Engine::Rigidbody>();
        const float start = body.Position().x;
        // Starting from zero means that a player who only falls or stays on the ground reports a
        // rise of 0, never a negative one.
        float rise = 0.0f;
        for (const Headless::Step& step : Headless::ParseScript(script, "test")) {
            Headless::Perform(step, "test", game);
            // The speed is sampled once after each step, not once a frame, so a peak inside a long
            // wait can be missed.
            rise = std::max(rise, body.Velocity().y);
        }
        // Ten more frames catch a jump begun by the last step, such as a lone "tap D". Each pass
        // samples first and then runs a frame, so the first sample is the state the script left
        // behind. These frames also count towards the distance returned.
        for (int i = 0; i < 10; ++i, game.Frames(1)) rise = std::max(rise, body.Velocity().y);
        return {body.Position().x - start, rise};
    }

    GameHarness game;
};

// Running right and jumping (held a while) again and again finishes level 1.
std::string RunAndJumpWith(const char* key) {
    // Right stays down throughout while the jump key is held for 0.3 s and let go for 0.2 s, 40
    // times over: 20 s of waiting in all. The script plays to its end even if the level is won
    // earlier, so callers check a state that must last.
    std::string script = "press Right\n";
    for (int i = 0; i < 40; ++i)
        script += std::string("press ") + key + "\nwait 0.3\nrelease " + key + "\nwait 0.2\n";
    return script + "release Right\n";
}

TEST_F(OptionsTest, JumpRemappedToKOnTheOptionsScreenWinsLevelOneWithKAfterARestart) {
    OpenControlsOnTitle();
    EXPECT_EQ(SlotCaption("jump", 0), "Space");
    Rebind("jump", 0, "K");
    EXPECT_EQ(SlotCaption("jump", 0), "K");
    game.Tap(KeyCalled("Escape"));
    EXPECT_EQ(ModalPanel::Top(), nullptr) << "Escape closes the options";
    EXPECT_FALSE(Engine::Input::State().QuitRequested) << "and does not also quit the title";

    // From here on the options screen is not opened again, so K can reach the level only through
    // the stored binding.
    game.Restart();
    StartLevel(1);
    Play(RunAndJumpWith("K"));
    EXPECT_EQ(Controller().GetGameState(), State::Win);
    EXPECT_EQ(Engine::Actions::Map().Binding(Id(Action::Jump)).Keys[0], KeyCalled("K"));
}

TEST_F(OptionsTest, AKeyTakenFromAnotherActionIsSwappedAndBothActionsStillWork) {
    OpenControlsOnTitle();
    Rebind("jump", 0, "D");  // run right's second key
    EXPECT_EQ(SlotCaption("jump", 0), "D");
    // D was in slot 1 of run_right and jump held Space in slot 0. The two keys change places, so
    // neither action loses one.
    EXPECT_EQ(SlotCaption("run_right", 1), "Space");
    StartLevel(1);
    // The same limit of 10 tells the two actions apart: holding Space must keep the rise below it,
    // and a tap of D must go above it.
    const auto [ran, runRise] = Moves("press Space\nwait 0.6\nrelease Space");
    EXPECT_GT(ran, 1.0f) << "Space runs right";
    EXPECT_LT(runRise, 10.0f) << "and does not jump";
    EXPECT_GT(Moves("tap D").second, 10.0f) << "D jumps";
}

// Each Escape may undo one layer only: first the waiting slot, then the options panel, then the
// pause. A press that fell through to the next layer would fail one of the checks in between.
TEST_F(OptionsTest, EscapeCancelsAChangeThenClosesTheOptionsAndOnlyThenResumes) {
    StartLevel(1);
    game.Tap(KeyCalled("Escape"));
    ASSERT_EQ(Controller().GetGameState(), State::Paused);
    game.Click("OptionsButton");
    game.Click("ControlsPageTab");
    // The slot now waits for a key. Escape must be taken as "cancel" here and not as the new key,
    // so the caption still reads "None".
    game.Click("pauseSlot0");
    game.Tap(KeyCalled("Escape"));
    EXPECT_EQ(SlotCaption("pause", 0), "None") << "the change is cancelled";
    EXPECT_NE(ModalPanel::Top(), nullptr) << "the options stay open";
    game.Tap(KeyCalled("Escape"));
    EXPECT_EQ(ModalPanel::Top(), nullptr);
    EXPECT_EQ(Controller().GetGameState(), State::Paused) << "closing the options does not resume";
    game.Tap(KeyCalled("Escape"));
    EXPECT_EQ(Controller().GetGameState(), State::Playing);
}

TEST_F(OptionsTest, TheVolumesAreKeptAndAgreeWithTheTitleSwitches) {
    game.Open("Title");
    game.Click("OptionsButton");
    // One click takes off 5 points, from 100 % to 95 %; the group volume is the same number as a
    // fraction.
    game.Click("SoundVolumeLess");
    EXPECT_EQ(game.TextOf("SoundVolumeValue"), "95 %");
    EXPECT_FLOAT_EQ(Engine::Audio::GroupVolume(Engine::AudioGroup::Sound), 0.95f);
    // The music bar dragged to its left end switches the music off, as the title's switch does.
    const Engine::ScreenRect bar = *Engine::RectLayout::ScreenRectOf(*game.Find("MusicVolumeBar"));
    Engine::InputState& input = Engine::Input::State();
    // The press at the centre sets 50 % and is held for two frames before the pointer moves. That
    // value matters later: it is the last volume above zero, to which the title's switch returns.
    input.PressMouse(Engine::MouseButton::Left, bar.Center());
    game.Frames(2);
    // One unit inside the left edge keeps the pointer on the bar while the volume still reads 0 %.
    input.Pointer = {bar.Min.x + 1.0f, bar.Center().y};
    game.Frames(2);
    input.ReleaseMouse(Engine::MouseButton::Left, input.Pointer);
    game.Frames(1);
    EXPECT_EQ(game.TextOf("MusicVolumeValue"), "0 %");
    EXPECT_FALSE(Engine::Audio::MusicEnabled());
    game.Tap(KeyCalled("Escape"));

    game.Restart();
    game.Open("Title");
    EXPECT_FALSE(Engine::Audio::MusicEnabled());
    EXPECT_FLOAT_EQ(Engine::Audio::GroupVolume(Engine::AudioGroup::Sound), 0.95f);
    game.Click("MusicButton");  // the title's switch: on again, at the volume the drag went by
    game.Click("OptionsButton");
    // 50 % comes from the press at the centre of the bar, so the volume to return to has outlived
    // the restart as well as the off state.
    EXPECT_EQ(game.TextOf("MusicVolumeValue"), "50 %");
    EXPECT_EQ(game.TextOf("SoundVolumeValue"), "95 %");
}

TEST_F(OptionsTest, TheTouchOptionsMoveTheOnScreenButtonsAtOnceAndAreKept) {
    StartLevel(1);
    // Returns a copy of the rectangle, so jumpBefore keeps the old size after the layout has
    // changed.
    auto rect = [&](const char* name) {
        return *Engine::RectLayout::ScreenRectOf(*game.Find(name));
    };
    const Engine::ScreenRect jumpBefore = rect("Jump");
    game.Tap(KeyCalled("Escape"));
    game.Click("OptionsButton");
    game.Click("TouchPageTab");
    game.Click("TouchSizeButton");  // medium, then large
    game.Click("LeftHandedButton");
    game.Click("TouchOpacityLess");
    EXPECT_EQ(game.TextOf("TouchSizeButtonCaption"), "Large");
    EXPECT_EQ(game.TextOf("TouchOpacityValue"), "60 %");
    // The first Escape closes the options and the second resumes. The level is not loaded again,
    // so the rectangles read next show that the running scene took the new layout.
    game.Tap(KeyCalled("Escape"));
    game.Tap(KeyCalled("Escape"));  // back to play, in the same level
    ASSERT_EQ(Controller().GetGameState(), State::Playing);
    const Engine::ScreenRect jump = rect("Jump");
    const Engine::ScreenRect left = rect("Left");
    const Engine::ScreenRect right = rect("Right");
    // jumpBefore was measured at the medium size, and large is 1.25 times as wide.
    EXPECT_FLOAT_EQ(jump.Size.x, jumpBefore.Size.x * 1.25f);
    EXPECT_LT(jump.Min.x, left.Min.x) << "jump on the left";
    EXPECT_LT(left.Min.x, right.Min.x) << "the arrows keep their order";
    EXPECT_FLOAT_EQ(game.World().FindObjectOfType<OnScreenControlsFade>()->ShownAlpha, 0.6f);

    game.Restart();
    // Read from the store with no scene opened after the restart; 2 is the value kept for "Large".
    EXPECT_EQ(StoredKeys::ReadOption(StoredKeys::TOUCH_SIZE), 2);
    EXPECT_EQ(StoredKeys::ReadOption(StoredKeys::TOUCH_LEFT_HANDED), 1);
}

TEST_F(OptionsTest, TheAssistsApplyOnResumeAndAWinWithOneIsMarked) {
    StartLevel(1);
    game.Tap(KeyCalled("Escape"));
    game.Click("OptionsButton");
    game.Click("AssistsPageTab");
    for (int i = 0; i < 5; ++i) game.Click("GameSpeedLess");
    EXPECT_EQ(game.TextOf("GameSpeedValue"), "60 %") << "60 % at the least";
    game.Click("CoyoteTimeButton");
    game.Tap(KeyCalled("Escape"));
    game.Tap(KeyCalled("Escape"));
    ASSERT_EQ(Controller().GetGameState(), State::Playing);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.6f) << "the world runs at 60 %";
    // Only the late jump was switched on, so the jump buffer has to stay off.
    EXPECT_TRUE(game.World().FindObjectOfType<PlayerController>()->CoyoteTime);
    EXPECT_FALSE(game.World().FindObjectOfType<PlayerController>()->JumpBuffer);

    // Writes the speed straight to the store, past the options screen; pausing and resuming then
    // has to pick it up. With the speed back at 100 % the late jump is the one assist this test
    // leaves on, so the marked win below rests on it alone.
    StoredKeys::WriteOption(StoredKeys::GAME_SPEED, 100);
    game.Tap(KeyCalled("Escape"));
    game.Tap(KeyCalled("Escape"));
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    Play(RunAndJumpWith("Space"));
    ASSERT_EQ(Controller().GetGameState(), State::Win);
    EXPECT_TRUE(AssistedWin(1)) << "won with the late jump on";
}

// Every text of the options at the largest text size, chosen on their own page, fits its box, and
// so does every text of the level select, the HUD, the pause menu and the win screen after the
// game starts again with the size kept.
TEST_F(OptionsTest, AtTheLargestTextSizeEveryTextOfTheOptionsAndTheMenusFitsItsBox) {
    game.Open("Title");
    game.Click("OptionsButton");
    game.Click("AssistsPageTab");
    game.Click("TextScaleButton");
    game.Click("TextScaleButton");
    EXPECT_EQ(game.TextOf("TextScaleButtonCaption"), "150 %");
    const Engine::SceneObject& options = *game.Find("Options");
    // Each tab is clicked before measuring, so that the texts of its page are the ones on show.
    for (const char* tab : {"SoundPageTab", "ControlsPageTab", "TouchPageTab", "AssistsPageTab"}) {
        game.Click(tab);
        EXPECT_EQ(UiKit::TextsOutsideTheirBoxes(options), std::vector<std::string>()) << tab;
    }
    game.Click("ControlsPageTab");
    game.Click("backSlot2");  // the longest question: a pad button for "Go back (and Escape)"
    EXPECT_EQ(UiKit::TextsOutsideTheirBoxes(options), std::vector<std::string>());

    // The scale in memory is put back to 1 before the restart, so the 1.5 found afterwards can
    // come only from the store.
    UiKit::SetTextScale(1.0f);
    game.Restart();
    game.Open("LevelSelect");
    game.Frames(1);
    EXPECT_FLOAT_EQ(UiKit::TextScale(), 1.5f) << "kept over a restart";
    EXPECT_EQ(UiKit::TextsOutsideTheirBoxes(*game.Find("LevelSelectCanvas")),
              std::vector<std::string>());
    StartLevel(1);
    // The same canvas serves for the HUD, the pause menu and the win screen, as no scene is opened
    // between the three checks.
    const Engine::SceneObject& canvas = *game.Find("LevelHandlerCanvas");
    EXPECT_EQ(UiKit::TextsOutsideTheirBoxes(canvas), std::vector<std::string>()) << "the HUD";
    game.Tap(KeyCalled("Escape"));
    EXPECT_EQ(UiKit::TextsOutsideTheirBoxes(canvas), std::vector<std::string>()) << "paused";
    game.Tap(KeyCalled("Escape"));
    Play(RunAndJumpWith("Space"));
    ASSERT_EQ(Controller().GetGameState(), State::Win);
    game.Frames(120);
    EXPECT_EQ(UiKit::TextsOutsideTheirBoxes(canvas), std::vector<std::string>()) << "won";
}

TEST_F(OptionsTest, BadStoredValuesReadAsTheDefaultsWithOneLineAndResetPutsAllBack) {
    // Both values are written directly to the store, since the options screen would not produce
    // them, and before the restart, so that the game meets them as it starts again.
    Engine::Settings::SetInt(StoredKeys::SOUND_VOLUME, 900);
    Engine::Settings::SetInt("bind_jump_key1", 70000);
    game.Restart();
    // Starts capturing before the title opens. The bad volume has to be reported once in all,
    // although both the audio and the options screen show its effect.
    Engine::LogCapture log;
    game.Open("Title");
    game.Click("OptionsButton");
    EXPECT_EQ(game.TextOf("SoundVolumeValue"), "100 %");
    EXPECT_FLOAT_EQ(Engine::Audio::GroupVolume(Engine::AudioGroup::Sound), 1.0f);
    EXPECT_EQ(log.Count("Stored sound_volume 900 is out of range; read as 100"), 1);

    game.Click("ControlsPageTab");
    EXPECT_EQ(SlotCaption("jump", 0), "Space");
    // Changes a second key and a volume, so that the reset has something of both kinds to undo.
    Rebind("jump", 1, "K");
    game.Click("SoundPageTab");
    game.Click("MusicVolumeLess");
    // The reset asks first; the click on OptionsResetYes confirms it.
    game.Click("ResetButton");
    game.Click("OptionsResetYes");
    EXPECT_EQ(game.TextOf("MusicVolumeValue"), "100 %");
    // Compares the whole binding with the default, so the K in slot 1 must be gone too, not just
    // slot 0 be right.
    EXPECT_EQ(Engine::Actions::Map().Binding(Id(Action::Jump)),
              Engine::Actions::Map().Default(Id(Action::Jump)));
    EXPECT_FLOAT_EQ(Engine::Audio::GroupVolume(Engine::AudioGroup::Music), 1.0f);
}

}  // namespace
