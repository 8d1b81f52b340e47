/*
 * Checks two developer tools in a headless world: one that requests a numbered screenshot on a
 * right click, and a shop scene that shifts a grid with the pointer. The naming functions are
 * tested alone, as plain text in and out. The other tests share a fixture that opens a small scene
 * with one camera, feeds mouse states into the global input and steps frames by hand. Input takes
 * effect in the next frame, so a frame has to run between a press and what is expected of it.
 * Captures are recorded as paths, which the tests then read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

#include "dev_tools/make_screenshot_by_mouse_click.h"
#include "dev_tools/shop_scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_service.h"
#include "engine/graphics/screen_capture.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/ui/grid_layout.h"
#include "engine/util/locale.h"
#include "engine/util/log.h"
#include "engine/world.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

// The counter is padded to two digits and not cut beyond them: 9 gives 09, 100 stays 100. The
// underscores in the expected text make sure that no further digit stands beside the number.
TEST(ScreenshotName, CounterHasAtLeastTwoDigits) {
    struct Case {
        int32_t Number;
        const char* Written;
    } cases[] = {{1, "_Sreenshot01_"},  {9, "_Sreenshot09_"},    {10, "_Sreenshot10_"},
                 {99, "_Sreenshot99_"}, {100, "_Sreenshot100_"}, {1234, "_Sreenshot1234_"}};
    for (const Case& c : cases) {
        const std::string name = MakeScreenshotByMouseClick::FileName("s", c.Number, 1, 1, "T");
        EXPECT_NE(name.find(c.Written), std::string::npos) << name;
    }
}

TEST(ScreenshotName, ThePathFollowsThePattern) {
    EXPECT_EQ(MakeScreenshotByMouseClick::FileName("12_03_2024 14_05_09", 3, 1920, 1080, "Title"),
              "Assets/Screenshots/12_03_2024 14_05_09_Sreenshot03_1920x1080__SceneIDTitle.png");
}

// Dots and colons are replaced one for one, so "..::" becomes four underscores. The present time
// is stamped too, since its format comes from the locale code and not from a literal here.
TEST(ScreenshotName, StampLosesEveryDotAndColon) {
    EXPECT_EQ(MakeScreenshotByMouseClick::Stamp("12.03.2024 14:05:09"), "12_03_2024 14_05_09");
    EXPECT_EQ(MakeScreenshotByMouseClick::Stamp("..::"), "____");
    const std::string now = MakeScreenshotByMouseClick::Stamp(Engine::Locale::NowText());
    EXPECT_EQ(now.find_first_of(".:"), std::string::npos) << now;
}

struct UtilityWorld : ::testing::Test {
    UtilityWorld() {
        // The scene's name matters: it ends up after "SceneID" in the file names checked below.
        Engine::SceneRegistry::Register("Studio", [](Engine::World& w) {
            w.CreateObject("MainCamera").AddComponent<Engine::Camera>();
        });
        world.AddService(std::make_unique<Engine::HeadlessRenderService>());
        // The world owns the service; this pointer is for reading its requests and is valid as
        // long as the world is.
        capture = &world.AddService(std::make_unique<Engine::HeadlessScreenCapture>());
        world.OpenScene("Studio");
        Frames(2);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(FRAME);
    }
    // Press and release get a frame each, so two calls in a row count as two separate presses and
    // not as one button held down.
    void RightClick() {
        Engine::Input::State().PressMouse(Engine::MouseButton::Right, {10.0f, 10.0f});
        Frames(1);
        Engine::Input::State().ReleaseMouse(Engine::MouseButton::Right, {10.0f, 10.0f});
        Frames(1);
    }

    Engine::World world;
    Engine::HeadlessScreenCapture* capture = nullptr;
};

TEST_F(UtilityWorld, EachSecondaryClickCapturesWithTheNextNumber) {
    auto& shots = world.CreateObject("Screenshots").AddComponent<MakeScreenshotByMouseClick>();
    shots.CameraName = "MainCamera";
    // Frames without a click must request nothing.
    Frames(3);
    EXPECT_TRUE(capture->Requests().empty());
    RightClick();
    RightClick();
    ASSERT_EQ(capture->Requests().size(), 2u);
    // The stamp may hold neither dot nor colon. The first group admits 1 or 2, so the check below
    // tells whether the number really moved on; the other two groups catch the picture's width and
    // height.
    const std::regex pattern(
        R"(Assets/Screenshots/[^.:]*_Sreenshot0([12])_(\d+)x(\d+)__SceneIDStudio\.png)");
    std::smatch match;
    const std::string second = capture->Requests()[1].string();
    ASSERT_TRUE(std::regex_match(second, match, pattern)) << second;
    EXPECT_EQ(match[1], "2");
    Engine::Camera* camera = world.Find("MainCamera")->GetComponent<Engine::Camera>();
    EXPECT_EQ(match[2], std::to_string(camera->PixelWidth()));
    EXPECT_EQ(match[3], std::to_string(camera->PixelHeight()));
    // The counter holds the next number to use: it starts at 1, and two captures leave it at 3.
    EXPECT_EQ(shots.counter, 3);
}

// The failed click logs one error over its two frames and leaves the counter at 1, so no number is
// lost to a picture that was not taken.
TEST_F(UtilityWorld, ACameraNameThatNamesNothingIsLoggedAndTakesNothing) {
    auto& shots = world.CreateObject("Screenshots").AddComponent<MakeScreenshotByMouseClick>();
    shots.CameraName = "NoSuchCamera";
    Engine::LogCapture log;
    RightClick();
    EXPECT_TRUE(capture->Requests().empty());
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(shots.counter, 1);
}

// CameraName is left unset here, and the click still yields a picture with number 01.
TEST_F(UtilityWorld, WithoutACameraOfItsOwnTheMainCameraServes) {
    world.CreateObject("Screenshots").AddComponent<MakeScreenshotByMouseClick>();
    RightClick();
    ASSERT_EQ(capture->Requests().size(), 1u);
    EXPECT_NE(capture->Requests()[0].string().find("_Sreenshot01_"), std::string::npos);
}

TEST_F(UtilityWorld, TheGoodsFollowThePointerWhileTheButtonIsHeld) {
    Engine::SceneObject& goods = world.CreateObject("Goods");
    auto& grid = goods.AddComponent<Engine::GridLayout>();
    auto& shop = world.CreateObject("Shop").AddComponent<ShopScene>();
    shop.Goods = &goods;
    Frames(1);
    Engine::Input::State().PressMouse(Engine::MouseButton::Left, {123.7f, 50.0f});
    Frames(1);
    EXPECT_TRUE(shop.click);
    // The pointer's x becomes the left padding with its fraction dropped: 123.7 gives 123, where
    // rounding would give 124.
    EXPECT_EQ(grid.Padding.Left, 123);
    // Released far from the press on purpose: had the release frame still followed the pointer,
    // the padding would be 400.
    Engine::Input::State().ReleaseMouse(Engine::MouseButton::Left, {400.0f, 50.0f});
    Frames(1);
    EXPECT_FALSE(shop.click);
    EXPECT_EQ(grid.Padding.Left, 123);
    shop.OnPointerDown();  // the frame step overwrites a press with the button's state
    Frames(1);
    EXPECT_FALSE(shop.click);
}

}  // namespace
