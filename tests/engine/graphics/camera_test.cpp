/*
 * Checks a camera's mapping between world points and the 1280 x 720 design screen in both
 * directions, by comparing it with a perspective formula worked out separately here and by sending
 * points there and back. The remaining tests cover the visible area, the orthographic view, points
 * behind the camera, the choice of the main camera and windows of other shapes. Tests move, switch
 * off or reconfigure the fixture's camera freely, because GoogleTest builds a new fixture for each
 * test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/graphics/camera.h"
#include "graphics_fixture.h"

namespace Engine::Testing {
namespace {

class CameraTest : public GraphicsTest {};

// The perspective formula in double precision, written out independently of the camera.
Vec2 Expected(Vec3 point, Vec3 eye, double fieldOfView) {
    // Half the height visible at the point's depth; dividing the full angle in degrees by 360
    // rather than 180 halves it. Both axes are divided by this and multiplied by 360, half of 720,
    // so a unit is as long across as up. One unit sideways at depth 16.8 gives 16.8 * tan(14°) =
    // 4.189, then 360 / 4.189 = 85.9 pixels.
    double halfHeight = (point.z - eye.z) * std::tan(fieldOfView * std::numbers::pi / 360.0);
    return {static_cast<float>(640.0 + (point.x - eye.x) / halfHeight * 360.0),
            static_cast<float>(360.0 + (point.y - eye.y) / halfHeight * 360.0)};
}

TEST_F(CameraTest, PerspectiveProjectionOfThePlayPlaneAndTheBackWall) {
    // Off the origin on both axes, so a projection that left out the camera's position would miss
    // the expected pixels.
    camera->Owner().SetPosition({3.0f, 1.0f, CAMERA_Z});
    struct Case {
        Vec3 point;
    } cases[] = {{{3.0f, 1.0f, 0.0f}},
                 {{5.0f, 2.5f, 0.0f}},
                 {{-1.0f, -2.0f, 0.0f}},
                 {{5.0f, 2.5f, 3.2f}},
                 {{-4.0f, 6.0f, 3.2f}}};
    for (const Case& c : cases) {
        Vec3 screen = camera->WorldToScreen(c.point);
        Vec2 expected = Expected(c.point, {3.0f, 1.0f, CAMERA_Z}, FIELD_OF_VIEW);
        EXPECT_NEAR(screen.x, expected.x, 1e-3)
            << c.point.x << "," << c.point.y << "," << c.point.z;
        EXPECT_NEAR(screen.y, expected.y, 1e-3);
        // The third screen component is the distance along z from the camera, not the world z: a
        // point at z = 3.2 reports 20.
        EXPECT_NEAR(screen.z, c.point.z - CAMERA_Z, 1e-5);
    }
    // Two units right of the camera: about 85.9 pixels at the play plane, 72.2 at z = 3.2.
    EXPECT_NEAR(camera->WorldToScreen({4.0f, 1.0f, 0.0f}).x - 640.0f, 85.95f, 0.05f);
    EXPECT_NEAR(camera->WorldToScreen({4.0f, 1.0f, 3.2f}).x - 640.0f, 72.20f, 0.05f);
}

TEST_F(CameraTest, SpriteCornersLandWhereTheFormulaPutsThem) {
    // One unit square centred at (2, 1) on the play plane and one on the plane z = 3.2.
    for (float z : {0.0f, 3.2f}) {
        SpriteRenderer& sprite = AddSprite({2.0f, 1.0f, z});
        const DrawList& list = Draw();
        ASSERT_EQ(list.QuadCount(), 1u);
        Vec2 bottomLeft = Expected({1.5f, 0.5f, z}, {0.0f, 0.0f, CAMERA_Z}, FIELD_OF_VIEW);
        Vec2 topRight = Expected({2.5f, 1.5f, z}, {0.0f, 0.0f, CAMERA_Z}, FIELD_OF_VIEW);
        // Vertices 0 and 2 are opposite corners, bottom left and top right, so together they fix
        // the square's place and its size.
        EXPECT_NEAR(list.Vertices()[0].Position.x, bottomLeft.x, 1e-3);
        EXPECT_NEAR(list.Vertices()[0].Position.y, bottomLeft.y, 1e-3);
        EXPECT_NEAR(list.Vertices()[2].Position.x, topRight.x, 1e-3);
        EXPECT_NEAR(list.Vertices()[2].Position.y, topRight.y, 1e-3);
        // The sprite must be gone before the next depth is drawn, or the quad count there would be
        // 2.
        world.Destroy(sprite.Owner());
        world.Frame(0.0);
    }
}

TEST_F(CameraTest, ScreenToWorldInvertsTheProjectionOnAPlane) {
    camera->Owner().SetPosition({-2.0f, 4.0f, CAMERA_Z});
    for (float planeZ : {0.0f, 2.31f, 3.2f}) {
        // A point far from the centre on both axes, so a wrong scale or a flipped y would show in
        // the round trip.
        Vec3 world = camera->ScreenToWorld({100.0f, 600.0f}, planeZ);
        EXPECT_FLOAT_EQ(world.z, planeZ);
        Vec3 back = camera->WorldToScreen(world);
        EXPECT_NEAR(back.x, 100.0f, 1e-3);
        EXPECT_NEAR(back.y, 600.0f, 1e-3);
    }
    // The screen centre is the camera's own x and y on every plane.
    Vec3 centre = camera->ScreenToWorld({640.0f, 360.0f}, 0.0f);
    EXPECT_NEAR(centre.x, -2.0f, 1e-5);
    EXPECT_NEAR(centre.y, 4.0f, 1e-5);
}

TEST_F(CameraTest, VisibleAreaGrowsWithDepthAndKeepsTheScreenAspect) {
    Rect play = camera->VisibleArea(0.0f);
    Rect back = camera->VisibleArea(3.2f);
    // Half of the 28 degree field of view at the camera's distance of 16.8: about 4.19, so the
    // play plane shows about 8.38 units in height and 14.89 in width.
    double halfHeight = 16.8 * std::tan(14.0 * std::numbers::pi / 180.0);
    EXPECT_NEAR(play.height, 2.0 * halfHeight, 1e-4);
    EXPECT_NEAR(play.width / play.height, 16.0 / 9.0, 1e-5);
    EXPECT_NEAR(play.x, -play.width / 2.0f, 1e-5);
    // Visible height grows in proportion to distance: the back plane is 3.2 + 16.8 = 20 away, so
    // it shows 20 / 16.8 = 1.19 times as much.
    EXPECT_NEAR(back.height / play.height, 20.0 / 16.8, 1e-5);
}

TEST_F(CameraTest, OrthographicViewIgnoresDepth) {
    camera->SetOrthographic(true);
    // The size is half the visible height: 360 / 3.6 = 100. The point (1, -1) therefore lands at
    // 640 + 100 = 740 and 360 - 100 = 260.
    camera->SetOrthographicSize(3.6f);  // 100 pixels per unit
    Vec3 near = camera->WorldToScreen({1.0f, -1.0f, 0.0f});
    Vec3 far = camera->WorldToScreen({1.0f, -1.0f, 30.0f});
    EXPECT_NEAR(near.x, 740.0f, 1e-3);
    EXPECT_NEAR(near.y, 260.0f, 1e-3);
    EXPECT_NEAR(far.x, near.x, 1e-3);
    EXPECT_NEAR(camera->ScreenToWorld({740.0f, 260.0f}, 5.0f).x, 1.0f, 1e-5);
}

TEST_F(CameraTest, PointsBehindTheCameraReportANegativeDepth) {
    EXPECT_LT(camera->WorldToScreen({0.0f, 0.0f, -20.0f}).z, 0.0f);
    // The plane z = -20 lies 3.2 behind the camera. The result is the camera's own x on that
    // plane, although the pixel asked for is a screen corner, not the centre.
    Vec3 behind = camera->ScreenToWorld({0.0f, 0.0f}, -20.0f);
    EXPECT_FLOAT_EQ(behind.x, 0.0f);
    EXPECT_FLOAT_EQ(behind.z, -20.0f);
}

TEST_F(CameraTest, MainCameraIsTheActiveOneWithTheHighestPriorityThenTheNewest) {
    EXPECT_EQ(Camera::Main(), camera);
    SceneObject& second = world.CreateObject("PlayerCamera");
    Camera& newer = second.AddComponent<Camera>();
    // Neither camera has been given a priority yet, so the tie goes to the one added last.
    EXPECT_EQ(Camera::Main(), &newer);
    camera->SetPriority(1);
    EXPECT_EQ(Camera::Main(), camera);
    camera->Owner().SetActive(false);
    EXPECT_EQ(Camera::Main(), &newer);
    world.Destroy(second);
    world.Frame(0.0);
    // The fixture's camera is still inactive, and it is not used as a fallback even when no other
    // camera is left.
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, PixelSizeIsTheWholeOutputWithinTheScreenShapeLimits) {
    // 1920 / 1200 is 1.6, between 4:3 and 16:9, so the whole output is used. The upright window
    // below keeps its width and gets 720 * 3 / 4 = 540 rows.
    renderer->SetOutputViewport({1920, 1200});
    EXPECT_EQ(camera->PixelWidth(), 1920);
    EXPECT_EQ(camera->PixelHeight(), 1200);
    renderer->SetOutputViewport({720, 1280});  // upright: letterboxed at 4:3
    EXPECT_EQ(camera->PixelWidth(), 720);
    EXPECT_EQ(camera->PixelHeight(), 540);
}

TEST_F(CameraTest, WiderScreensShowMoreSidewaysAndTallerOnesMoreHeightAtTheSameScale) {
    const Rect designed = camera->VisibleArea(0.0f);
    struct Case {
        Viewport Window;
        float WidthShare, HeightShare;  // of the designed area's
    };
    // Shares follow from the shape against 16:9: 2400 / 1080 is 2.222, and 2.222 / 1.778 = 1.25
    // times the width. At 4:3 the width stays and the height grows by 1.778 / 1.333 = 4 / 3.
    for (const Case& c : {Case{{2400, 1080}, 1.25f, 1.0f}, Case{{1560, 720}, 1.21875f, 1.0f},
                          Case{{1024, 768}, 1.0f, 4.0f / 3.0f}}) {
        SCOPED_TRACE(c.Window.WindowWidth);
        renderer->SetOutputViewport(c.Window);
        Rect seen = camera->VisibleArea(0.0f);
        EXPECT_NEAR(seen.width, designed.width * c.WidthShare, 1e-3);
        EXPECT_NEAR(seen.height, designed.height * c.HeightShare, 1e-3);
        // Centred on the camera, and a point keeps its place relative to the screen's centre.
        EXPECT_NEAR(seen.x + seen.width * 0.5f, designed.x + designed.width * 0.5f, 1e-4);
        Vec3 world{1.0f, 1.0f, 0.0f};
        Vec3 onScreen = camera->WorldToScreen(world);
        Vec2 centre = c.Window.ScreenSize() * 0.5f;
        // The offset from the centre is about 85.95 for one unit in each window, so screen
        // coordinates are in design units and not window pixels.
        EXPECT_NEAR(onScreen.x - centre.x, 1280.0f / designed.width, 1e-2);
        EXPECT_NEAR(camera->ScreenToWorld(onScreen.XY(), 0.0f).x, 1.0f, 1e-4);
    }
}

}  // namespace
}  // namespace Engine::Testing
