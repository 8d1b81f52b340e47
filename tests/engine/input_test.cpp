/*
 * Checks what a component reads of a key from frame to frame, and how a viewport maps window
 * pixels to logical screen units. The input test changes the key through Input::State(), then runs
 * the world one fixed step at a time, so a press or release must come before the frame that is to
 * see it. The viewport test maps one point per window size to the screen and back.
 */
#include "engine/input.h"

#include <gtest/gtest.h>

#include "engine/screen.h"
#include "engine/time.h"
#include "engine/world.h"
#include "support/key_called.h"

using namespace Engine;

namespace {

class KeyWatcher : public Component {
    SKIPMOOR_COMPONENT(KeyWatcher)
public:
    void Update() override {
        Downs += Input::GetKeyDown(KeyCalled("Space"));
        Helds += Input::GetKey(KeyCalled("Space"));
    }
    int Downs = 0;
    int Helds = 0;
};

TEST(InputTest, AKeyHeldForSeveralFramesWentDownOnce) {
    World world;
    KeyWatcher& watcher = world.CreateObject("Watcher").AddComponent<KeyWatcher>();
    // This press and the first one in the loop both come before any frame runs, and together they
    // must count as a single down.
    Input::State().Press(KeyCalled("Space"));
    for (int i = 0; i < 5; ++i) {
        Input::State().Press(KeyCalled("Space"));  // a held key repeats, as a keyboard does
        world.Frame(Time::FIXED_STEP);
    }
    // Released before the sixth frame, which must therefore add nothing to either count.
    Input::State().Release(KeyCalled("Space"));
    world.Frame(Time::FIXED_STEP);
    EXPECT_EQ(watcher.Downs, 1);
    EXPECT_EQ(watcher.Helds, 5);
}

TEST(ViewportTest, MapsWindowPixelsToALogicalScreenOfTheWindowsShape) {
    struct Case {
        int width, height;
        Vec2 size, window, screen;
    };
    // For the upright window the scale is 720 / 1280 = 0.5625, so the picture is 960 * 0.5625 =
    // 540 pixels high and each bar (1280 - 540) / 2 = 370. Window y grows downwards and screen y
    // upwards, so pixel row 370 is screen y 960.
    const Case cases[] = {
        {1280, 720, {1280, 720}, {0, 0}, {0, 720}},          // same size: top-left corner
        {2560, 1440, {1280, 720}, {1280, 720}, {640, 360}},  // high-DPI: centre
        {1600, 720, {1600, 720}, {0, 720}, {0, 0}},          // wider: more screen, no bars
        {2400, 1080, {1600, 720}, {2400, 0}, {1600, 720}},   // a 20:9 phone
        {1024, 768, {1280, 960}, {512, 384}, {640, 480}},    // 4:3: taller, no bars
        {720, 1280, {1280, 960}, {0, 370}, {0, 960}},        // upright: 4:3 with bars
        {3840, 1080, {1728, 720}, {624, 1080}, {0, 0}},      // 32:9: bars on the sides
    };
    for (const Case& c : cases) {
        Viewport viewport{c.width, c.height};
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_NEAR(viewport.ScreenSize().x, c.size.x, 1e-2);
        EXPECT_NEAR(viewport.ScreenSize().y, c.size.y, 1e-2);
        Vec2 screen = viewport.WindowToScreen(c.window);
        EXPECT_NEAR(screen.x, c.screen.x, 1e-2);
        EXPECT_NEAR(screen.y, c.screen.y, 1e-2);
        Vec2 back = viewport.ScreenToWindow(screen);
        EXPECT_NEAR(back.x, c.window.x, 1e-2);
        EXPECT_NEAR(back.y, c.window.y, 1e-2);
    }
}

}  // namespace
