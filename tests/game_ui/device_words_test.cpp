#include "game_ui/device_words.h"

#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/time.h"
#include "engine/world.h"
#include "game_ui/panels.h"

using namespace Skipmoor;
using Device = Engine::InputState::Device;

namespace {

TEST(DeviceWordsTest, TouchWordingBecomesTheKeysOrThePadsNames) {
    struct Case {
        const char* Text;
        Device For;
        const char* Reads;
    };
    const Case cases[] = {
        {"Run with the left and right buttons.", Device::Pointer,
         "Run with the left and right buttons."},
        {"Run with the left and right buttons.", Device::Keyboard, "Run with the arrow keys."},
        {"Run with the left and right buttons.", Device::Gamepad, "Run with the d-pad."},
        {"Press jump again in the air to jump once more.", Device::Keyboard,
         "Press Space again in the air to jump once more."},
        {"Jump, then press jump, then press jump.", Device::Gamepad,
         "Jump, then press A, then press A."},
        {"Tap or press Enter to play", Device::Keyboard, "Press Enter to play"},
        {"Tap or press Enter to play", Device::Gamepad, "Press A to play"},
        {"Collect every coin.", Device::Keyboard, "Collect every coin."},
        {"", Device::Gamepad, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(WordForDevice(c.Text, c.For), c.Reads) << c.Text;
}

TEST(DeviceWordsTest, ASignsHintFollowsTheDeviceUsedLastWhileItShows) {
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

    panel.SetMessage("Run with the left and right buttons.");
    panel.Show();
    EXPECT_EQ(value.GetText(), "Run with the left and right buttons.") << "as the level file says";
    Engine::Input::State().LastDevice = Device::Keyboard;
    world.Frame(Engine::Time::FIXED_STEP);
    EXPECT_EQ(value.GetText(), "Run with the arrow keys.");
    Engine::Input::State().LastDevice = Device::Pointer;
    world.Frame(Engine::Time::FIXED_STEP);
    EXPECT_EQ(value.GetText(), "Run with the left and right buttons.");
    Engine::Input::State() = {};
}

}  // namespace
