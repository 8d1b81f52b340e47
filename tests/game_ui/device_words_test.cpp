/*
 * Checks how a caption written for touch is reworded for the device in use. The first two tests
 * hand captions straight to WordForDevice, once with the game's default bindings and once with
 * changed ones, since the words are built from the action map. The last puts a hint panel in a
 * world and changes the last used device between frames. The action map, the settings and the
 * input state are shared by the whole program, so each is set up for a test and cleared after it.
 */
#include "game_ui/device_words.h"

#include <gtest/gtest.h>

#include "engine/actions/key_names.h"
#include "engine/input.h"
#include "engine/time.h"
#include "engine/util/settings_store.h"
#include "engine/util/temporary_folder.h"
#include "engine/world.h"
#include "game_core/game_actions.h"
#include "game_ui/panels.h"

using namespace Skipmoor;
using Device = Engine::InputState::Device;

namespace {

// The game's actions over a settings store of the test's own.
struct DeviceWordsTest : ::testing::Test {
    DeviceWordsTest() {
        Engine::Settings::Open(folder.Path() / "settings");
        UseGameActions();
    }
    // Undoes the constructor in reverse: the actions are emptied while the store they were bound
    // through is still open.
    ~DeviceWordsTest() override {
        Engine::Actions::Use({});
        Engine::Settings::Close();
    }
    Engine::TemporaryFolder folder;
};

TEST_F(DeviceWordsTest, EachDeviceHasItsOwnSentence) {
    struct Case {
        const char* Caption;
        Device For;
        const char* Reads;
    };
    // Touch gets the caption as written. For the other devices the words for an action give way to
    // the key or button bound to it, while a caption naming no action, or an empty one, comes
    // through unchanged.
    const Case cases[] = {
        {"Run with the left and right buttons.", Device::Touch,
         "Run with the left and right buttons."},
        {"Run with the left and right buttons.", Device::Keyboard, "Run with the arrow keys."},
        {"Run with the left and right buttons.", Device::Gamepad, "Run with the d-pad."},
        {"Press jump again in the air to jump once more.", Device::Keyboard,
         "Press Space again in the air to jump once more."},
        {"Press jump to hop over walls and ditches.", Device::Gamepad,
         "Press A to hop over walls and ditches."},
        {"Collect every coin.", Device::Keyboard, "Collect every coin."},
        {"", Device::Gamepad, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WordForDevice(AuthoredCaption(c.Caption), c.For).Words(), c.Reads) << c.Caption;
    EXPECT_EQ(WordForDevice(PlayPrompt(), Device::Keyboard).Words(), "Press Enter to play");
    EXPECT_EQ(WordForDevice(PlayPrompt(), Device::Gamepad).Words(), "Press A to play");
}

TEST_F(DeviceWordsTest, TheWordsNameThePlayersOwnBindings) {
    Engine::ActionMap& map = Engine::Actions::Map();
    // A null key stands for no key at all. Any other name must be known to the key-name table,
    // because the result of KeyNamed is dereferenced at once.
    auto bind = [&](Action action, const char* key, std::optional<Engine::GamepadButton> button) {
        map.Bind(Id(action), {{key ? *Engine::KeyNamed(key) : Engine::Key::None}, button},
                 Engine::Settings::Store());
    };
    bind(Action::Jump, "K", Engine::GamepadButton::Y);
    bind(Action::RunLeft, "J", Engine::GamepadButton::DpadLeft);
    bind(Action::Confirm, nullptr, std::nullopt);
    const DeviceText run = AuthoredCaption("Run with the left and right buttons.");
    const DeviceText jump = AuthoredCaption("Press jump to hop over walls and ditches.");
    // Only the left key was changed. Once J and Right no longer make a pair of arrows, each key is
    // named by itself.
    EXPECT_EQ(WordForDevice(run, Device::Keyboard).Words(), "Run with J and Right.");
    // The button given to RunLeft is still on the d-pad, so the gamepad's sentence keeps its
    // common name for both directions.
    EXPECT_EQ(WordForDevice(run, Device::Gamepad).Words(), "Run with the d-pad.");
    EXPECT_EQ(WordForDevice(jump, Device::Keyboard).Words(),
              "Press K to hop over walls and ditches.");
    EXPECT_EQ(WordForDevice(jump, Device::Gamepad).Words(),
              "Press Y to hop over walls and ditches.");
    EXPECT_EQ(WordForDevice(PlayPrompt(), Device::Keyboard).Words(), "Tap or press Enter to play")
        << "nothing bound to confirm: the touch words";
}

TEST_F(DeviceWordsTest, ASignsHintFollowsTheDeviceUsedLastWhileItShows) {
    // Cleared here and again at the end, so that a device used in one test does not choose the
    // words in another.
    Engine::Input::State() = {};
    Engine::World world;
    // Created inactive, as the scene builds it, so that the panel finds its parts on creation.
    Engine::SceneObject& object = world.CreateObject("HintMessage");
    object.SetActive(false);
    HintMessagePanel& panel = object.AddComponent<HintMessagePanel>();
    Engine::SceneObject& box = world.CreateObject("HintBox", &object);
    Engine::Text& value = world.CreateObject("MessageValue", &box).AddComponent<Engine::Text>();
    value.Owner().AddComponent<DeviceWordedText>();
    panel.Container = &box;
    panel.MessageValue = &value;
    object.SetActive(true);
    world.Frame(Engine::Time::FIXED_STEP);

    panel.SetMessage(AuthoredCaption("Run with the left and right buttons."));
    panel.Show();
    EXPECT_EQ(value.GetText(), "Run with the left and right buttons.") << "as the level file says";
    // The message is not set again: only the device changes, and the next frame has to reword the
    // text already on show.
    Engine::Input::State().LastDevice = Device::Keyboard;
    world.Frame(Engine::Time::FIXED_STEP);
    EXPECT_EQ(value.GetText(), "Run with the arrow keys.");
    // A mouse has no words of its own and brings back the touch sentence, which also shows that
    // the caption as authored was kept.
    Engine::Input::State().LastDevice = Device::Mouse;
    world.Frame(Engine::Time::FIXED_STEP);
    EXPECT_EQ(value.GetText(), "Run with the left and right buttons.");
    Engine::Input::State() = {};
}

}  // namespace
