/*
 * Checks that a static screenshot request reaches the capture service added to the world, and that
 * without such a service it ends in a log message naming the requested file.
 */
#include <gtest/gtest.h>

#include "engine/graphics/screen_capture.h"
#include "engine/util/log.h"

namespace Engine::Testing {
namespace {

TEST(ScreenCaptureTest, RequestsGoToTheWorldsCaptureService) {
    World world;
    auto& capture = world.AddService(std::make_unique<HeadlessScreenCapture>());
    ScreenCapture::CaptureScreenshot("Assets/Screenshots/a_Sreenshot01_1280x720__SceneIDTitle.png");
    ScreenCapture::CaptureScreenshot("b.png");
    // Requests are held in the order made, which the indexed checks below rely on.
    ASSERT_EQ(capture.Requests().size(), 2u);
    EXPECT_EQ(capture.Requests()[0].filename(), "a_Sreenshot01_1280x720__SceneIDTitle.png");
    EXPECT_EQ(capture.Requests()[1], "b.png");
}

TEST(ScreenCaptureTest, WithoutAServiceTheRequestIsReported) {
    World world;
    LogCapture log;
    ScreenCapture::CaptureScreenshot("shot.png");
    EXPECT_TRUE(log.Contains("No screen capture"));
    EXPECT_TRUE(log.Contains("shot.png"));
}

}  // namespace
}  // namespace Engine::Testing
