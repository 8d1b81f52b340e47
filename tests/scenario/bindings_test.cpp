// The binding table end to end: what the settings store holds decides which keys play, through a
// restart of the whole game and the run scripts, and nothing stored can take pausing away.
#include <algorithm>

#include "engine/actions/key_names.h"
#include "engine/physics/rigidbody.h"
#include "engine/util/log.h"
#include "engine/util/settings_store.h"
#include "entities/player_controller.h"
#include "game_core/game_actions.h"
#include "headless/script.h"
#include "scenario/gameplay_fixture.h"
#include "support/key_called.h"

using namespace Skipmoor;

namespace {

// A number without level files: the generator builds it, with ground at the start.
constexpr int GENERATED_LEVEL = 50;

struct BindingsTest : GameplayFixture {
    // Plays a script's lines in the game.
    void Play(const std::string& text) {
        for (const Headless::Step& step : Headless::ParseScript(text, "test"))
            Headless::Perform(step, "test", game);
    }
    // Whether the script's lines, played while the player stands on the start ground, jump.
    bool Jumps(const std::string& script) {
        Visit(GENERATED_LEVEL);
        if (!RunUntil(State::Playing)) ADD_FAILURE() << "no play";
        game.Seconds(0.5);
        const auto& body = *game.World()
                                .FindObjectOfType<PlayerController>()
                                ->Owner()
                                .GetComponent<Engine::Rigidbody>();
        float highest = 0.0f;
        for (const Headless::Step& step : Headless::ParseScript(script, "test")) {
            Headless::Perform(step, "test", game);
            highest = std::max(highest, body.Velocity().y);
        }
        for (int i = 0; i < 10; ++i, game.Frames(1)) highest = std::max(highest, body.Velocity().y);
        return highest > 10.0f;
    }
};

TEST_F(BindingsTest, AJumpKeyStoredInTheSettingsDecidesWhichKeyJumpsAfterARestart) {
    EXPECT_TRUE(Jumps("tap Space")) << "the default";
    Engine::Actions::Map().Bind(Id(Action::Jump), {{KeyCalled("K")}, Engine::GamepadButton::A},
                                Engine::Settings::Store());
    game.Restart();  // the program starts again over the same settings file
    EXPECT_FALSE(Jumps("tap Space"));
    EXPECT_FALSE(Jumps("tap Up"));
    EXPECT_TRUE(Jumps("tap K"));
    EXPECT_TRUE(Jumps("tap k")) << "key names in any case";
}

TEST_F(BindingsTest, BadStoredBindingsReadAsTheDefaultsAndEscapePausesWhateverIsStored) {
    Engine::Settings::SetInt("bind_jump_key1", 70000);
    Engine::Settings::SetInt("bind_pause_pad", 900);
    Engine::Settings::SetInt("bind_pause_key1", 0);
    Engine::LogCapture log;
    EXPECT_TRUE(Jumps("tap Space"));
    EXPECT_EQ(log.Count("Stored bind_jump_key1 70000 is no key or button; read as Space"), 1);
    EXPECT_EQ(log.Count("Stored bind_pause_pad 900 is no key or button; read as Start"), 1);
    Play("tap Escape\nwait 0.1");
    EXPECT_EQ(Controller().GetGameState(), State::Paused);
    Engine::InputState& input = Engine::Input::State();
    input.PadDown.set(static_cast<size_t>(Engine::GamepadButton::Start));
    game.Frames(2);
    EXPECT_EQ(Controller().GetGameState(), State::Playing) << "the pad's Start, as by default";
}

TEST_F(BindingsTest, ScriptsNameAnyKeyOfTheKeyboard) {
    const auto steps = Headless::ParseScript("press Left Shift\ntap F5\nrelease enter\n", "test");
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].Key, Engine::KeyNamed("Left Shift"));
    EXPECT_EQ(steps[1].Key, Engine::KeyNamed("F5"));
    EXPECT_EQ(steps[2].Key, Engine::KeyNamed("Enter"));
    EXPECT_THROW(Headless::ParseScript("wait 1 2\n", "test"), Headless::ScriptError);
    EXPECT_THROW(Headless::ParseScript("press jump\n", "test"), Headless::ScriptError);
}

}  // namespace
