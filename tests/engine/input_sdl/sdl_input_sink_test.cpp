// The sink on a real window of SDL's dummy video driver.
#include "engine/input_sdl/sdl_input_sink.h"
#include "support/key_called.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/util/temporary_folder.h"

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

// A gamecontrollerdb.txt beside the settings names pads SDL does not know; the pad whose GUID it
// names is then a game controller, with the buttons the line gives it.
TEST(SdlInputSinkTest, PadMappingsFromAFileMakeAnUnknownPadAController) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SdlWindow window;
    SdlInputSink sink(window);
    TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "gamecontrollerdb.txt";
    EXPECT_EQ(sink.ReadPadMappings(file), 0) << "no file, no mappings and no error";
    const char* guid = "03000000aaaa0000bbbb000000000000";
    std::ofstream(file) << "# a pad of our own\n"
                        << guid << ",Skipmoor Test Pad,a:b0,b:b1,start:b2,platform:Linux,\n"
                        << "not a mapping at all\n";
    EXPECT_EQ(sink.ReadPadMappings(file), 1);
    char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid));
    ASSERT_NE(mapping, nullptr);
    EXPECT_NE(std::string(mapping).find("Skipmoor Test Pad"), std::string::npos);
    SDL_free(mapping);
}

}  // namespace
