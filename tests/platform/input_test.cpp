/*
 * Checks that a held key goes down only once, and that window pixels map to the logical screen and
 * back. KeyWatcher samples the shared input state once a frame, so a press or release reaches its
 * counts only when world.Frame runs.
 */
#include "platform/input.h"

#include <gtest/gtest.h>

#include "platform/screen.h"
#include "platform/time.h"
#include "platform/world.h"

using namespace Engine;

namespace {

class KeyWatcher : public Component {
    SKIPMOOR_COMPONENT(KeyWatcher)
public:
    void Update() override {
        Downs += Input::GetKeyDown(Key::Space);
        Helds += Input::GetKey(Key::Space);
    }
    int Downs = 0;
    int Helds = 0;
};

TEST(InputTest, AKeyHeldForSeveralFramesWentDownOnce) {
    World world;
    KeyWatcher& watcher = world.CreateObject("Watcher").AddComponent<KeyWatcher>();
    Input::State().Press(Key::Space);
    for (int i = 0; i < 5; ++i) {
        Input::State().Press(Key::Space);  // a held key repeats, as a keyboard does
        world.Frame(Time::FIXED_STEP);
    }
    Input::State().Release(Key::Space);
    // This frame comes after the release and must add to neither count, so Helds stays at 5.
    world.Frame(Time::FIXED_STEP);
    EXPECT_EQ(watcher.Downs, 1);
    EXPECT_EQ(watcher.Helds, 5);
}

TEST(ViewportTest, MapsWindowPixelsToTheLetterboxedLogicalScreen) {
    struct Case {
        int width, height;
        Vec2 window, screen;
    };
    // Screen y goes up from the bottom, window y down from the top. At 1600 by 720 the scale is 1
    // and each side bar is (1600 - 1280) / 2 = 160 wide, so window x 160 is screen x 0; at 1280 by
    // 1024 each bar is (1024 - 720) / 2 = 152 high.
    const Case cases[] = {
        {1280, 720, {0, 0}, {0, 720}},          // same size: top-left corner
        {2560, 1440, {1280, 720}, {640, 360}},  // high-DPI: centre
        {1600, 720, {160, 720}, {0, 0}},        // wider: bars left and right
        {1280, 1024, {0, 152}, {0, 720}},       // taller: bars above and below
    };
    for (const Case& c : cases) {
        Viewport viewport{c.width, c.height};
        Vec2 screen = viewport.WindowToScreen(c.window);
        EXPECT_NEAR(screen.x, c.screen.x, 1e-3) << c.width << "x" << c.height;
        EXPECT_NEAR(screen.y, c.screen.y, 1e-3) << c.width << "x" << c.height;
        Vec2 back = viewport.ScreenToWindow(screen);
        EXPECT_NEAR(back.x, c.window.x, 1e-3);
        EXPECT_NEAR(back.y, c.window.y, 1e-3);
    }
}

}  // namespace
