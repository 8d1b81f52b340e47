// The sink on a real window of SDL's dummy video driver.
#include "engine/input_sdl/sdl_input_sink.h"
#include "support/key_called.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Engine;

namespace {

TEST(SdlInputSinkTest, TheWindowsEventsReachTheInputStateControllersIncluded) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SdlWindow window;
    Input::State() = {};
    {
        SdlInputSink sink(window);
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.scancode = SDL_SCANCODE_SPACE;
        SDL_PushEvent(&key);
        int pad = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                            SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(pad, 0) << SDL_GetError();
        window.PumpEvents();
        EXPECT_TRUE(Input::GetKey(KeyCalled("Space")));
        EXPECT_TRUE(Input::State().GamepadConnected);
        EXPECT_EQ(sink.Translator().ConnectedGamepadCount(), 1u);
        SDL_JoystickDetachVirtual(pad);
    }
    // Once the sink is gone the window no longer feeds it.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_A;
    SDL_PushEvent(&key);
    window.PumpEvents();
    EXPECT_FALSE(Input::GetKey(KeyCalled("A")));
}

}  // namespace
