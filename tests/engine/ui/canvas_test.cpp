/*
 * Checks where UI elements end up on screen and in which order they are drawn. RectLayout turns
 * anchors, pivot, offset and size into a rectangle inside its parent's; the canvas supplies the
 * scale for the whole tree, and the window's viewport maps the logical screen to drawable pixels.
 * Some tests ask ScreenRectOf for the rectangle directly, others run a frame and read the quads
 * from the draw list. Logical coordinates have y pointing up, window coordinates y pointing down.
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/util/log.h"
#include "ui_fixture.h"

using namespace Engine;
using Engine::Testing::UiTest;

namespace {

constexpr Color RED{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color GREEN{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color BLUE{0.0f, 0.0f, 1.0f, 1.0f};

// The bottom-left and top-right corners of a quad in the list.
ScreenRect QuadRect(const DrawList& list, size_t quad) {
    // A quad takes four vertices, the first being its bottom-left corner and the third its
    // top-right; quad 1 is read from vertices 4 and 6.
    Vec2 min = list.Vertices()[quad * 4].Position;
    Vec2 max = list.Vertices()[quad * 4 + 2].Position;
    return {min, max - min};
}

void ExpectRect(const ScreenRect& actual, ScreenRect expected) {
    EXPECT_NEAR(actual.Min.x, expected.Min.x, 0.01f);
    EXPECT_NEAR(actual.Min.y, expected.Min.y, 0.01f);
    EXPECT_NEAR(actual.Size.x, expected.Size.x, 0.01f);
    EXPECT_NEAR(actual.Size.y, expected.Size.y, 0.01f);
}

}  // namespace

TEST(RectLayoutTest, ArrangesByAnchorsPivotOffsetAndSize) {
    ScreenRect parent{{100.0f, 50.0f}, {400.0f, 200.0f}};
    struct Case {
        const char* Name;
        // The anchors are fractions of the parent. Where they differ on an axis, Size is added to
        // the span between them, so -20 on a span of 400 gives 380.
        Vec2 AnchorMin, AnchorMax, Pivot, Offset, Size;
        float Scale;
        ScreenRect Expected;
    };
    // Traced for "top-right": the anchor is (500, 250), the offset moves it to (490, 230), and the
    // pivot (1, 1) puts that point at the top-right corner, so the minimum is (390, 190). In
    // "bottom-left x2" the scale doubles both offset and size: the minimum is (100 + 20, 50 + 20)
    // and the size 200 by 80.
    const Vec2 mid{0.5f, 0.5f};
    // clang-format off
    const Case cases[] = {
        {"centred", mid, mid, mid, {}, {100, 40}, 1, {{250, 130}, {100, 40}}},
        {"top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 40}, 1, {{390, 190}, {100, 40}}},
        {"bottom-left x2", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {100, 40}, 2, {{120, 70}, {200, 80}}},
        {"stretch, margin", {0, 0}, {1, 1}, mid, {}, {-20, -20}, 1, {{110, 60}, {380, 180}}},
        {"stretch across", {0, 0.5f}, {1, 0.5f}, mid, {0, 5}, {0, 30}, 1, {{100, 140}, {400, 30}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RectLayout layout;
        layout.AnchorMin = c.AnchorMin;
        layout.AnchorMax = c.AnchorMax;
        layout.Pivot = c.Pivot;
        layout.Offset = c.Offset;
        layout.Size = c.Size;
        ExpectRect(layout.Arrange(parent, c.Scale), c.Expected);
    }
}

TEST_F(UiTest, ExpandingCanvasFollowsTheScreenEdgesAtDesignedSizeInEveryWindowShape) {
    canvas->ScaleMode = CanvasScaleMode::Expand;
    SceneObject& corner = world.CreateObject("Corner", canvasObject);
    corner.AddComponent<RectLayout>().Place({1.0f, 1.0f}, {-20.0f, -20.0f}, {200.0f, 100.0f},
                                            {1.0f, 1.0f});
    corner.AddComponent<ImageWidget>();
    Text& label = world.CreateObject("Label", &corner).AddComponent<Text>("Score");
    label.FontSize = 40.0f;

    struct Shape {
        Viewport Window;
        Vec2 Screen;                  // the logical screen
        Vec2 CornerTopRightInWindow;  // drawable pixels, y down
    };
    // The corner lies 20 logical units in from the right and top edges. At 1920 by 1080 the scale
    // is 1.5, which gives 30 pixels. The upright window has scale 720 / 1280 = 0.5625, so its
    // picture is 540 pixels high with a bar of 370 above it; 20 units are 11.25 pixels, hence y =
    // 381.25.
    const Shape shapes[] = {
        {{1920, 1080}, {1280, 720}, {1890, 30}},         // 16:9 at 1.5 times
        {{2400, 1080}, {1600, 720}, {2370, 30}},         // 20:9: wider, no bars
        {{1024, 768}, {1280, 960}, {1008, 16}},          // 4:3: taller, no bars
        {{720, 1280}, {1280, 960}, {708.75f, 381.25f}},  // upright: 4:3 with bars above and below
    };
    float textHeights[4];
    for (int i = 0; i < 4; ++i) {
        const Shape& shape = shapes[i];
        SCOPED_TRACE(shape.Window.WindowWidth);
        renderer->SetOutputViewport(shape.Window);
        EXPECT_EQ(shape.Window.ScreenSize(), shape.Screen);
        EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0f) << "panels keep their designed size";
        const DrawList& list = Frame();
        // The corner's image is quad 0 and its child label quad 1, as a parent draws before its
        // children.
        ASSERT_EQ(list.QuadCount(), 2u);
        ScreenRect box = QuadRect(list, 0);
        ExpectRect(box, {shape.Screen - Vec2{220.0f, 120.0f}, {200.0f, 100.0f}});
        Vec2 inWindow = shape.Window.ScreenToWindow(box.Max());
        EXPECT_NEAR(inWindow.x, shape.CornerTopRightInWindow.x, 0.01f);
        EXPECT_NEAR(inWindow.y, shape.CornerTopRightInWindow.y, 0.01f);
        // The text is rasterised for the window's pixels and keeps its logical size.
        const Image& glyphs = *list.Batches()[1].Texture;
        EXPECT_NEAR(glyphs.Height(), QuadRect(list, 1).Size.y * shape.Window.Scale(), 0.01f);
        textHeights[i] = QuadRect(list, 1).Size.y;
    }
    // The first two windows both have scale 1.5, so their text must come out at nearly the same
    // logical height.
    EXPECT_NEAR(textHeights[0], textHeights[1], 2.0f);
    EXPECT_GT(textHeights[0], 30.0f);
}

TEST_F(UiTest, SafeAreaKeepsItsChildrenClearOfTheEdgesWiderOnPhoneShapes) {
    SceneObject& safe = world.CreateObject("Safe", canvasObject);
    safe.AddComponent<SafeArea>();
    SceneObject& box = world.CreateObject("Box", &safe);
    box.AddComponent<RectLayout>().Place({0.0f, 0.0f}, {}, {100.0f, 100.0f}, {0.0f, 0.0f});
    struct Case {
        Viewport Window;
        float Side;
    };
    // Only the 20:9 window gets the wider side margin; top and bottom keep the same margin in all
    // three.
    for (const Case& c :
         {Case{{1280, 720}, Viewport::SAFE_MARGIN}, Case{{1024, 768}, Viewport::SAFE_MARGIN},
          Case{{2400, 1080}, Viewport::SAFE_SIDE_MARGIN}}) {
        SCOPED_TRACE(c.Window.WindowWidth);
        renderer->SetOutputViewport(c.Window);
        Vec2 screen = c.Window.ScreenSize();
        // The rectangle is computed on request, without a frame in between. The margin is taken
        // off both sides, hence twice from the size.
        ExpectRect(*RectLayout::ScreenRectOf(safe),
                   {{c.Side, Viewport::SAFE_MARGIN},
                    {screen.x - 2.0f * c.Side, screen.y - 2.0f * Viewport::SAFE_MARGIN}});
        EXPECT_EQ(RectLayout::ScreenRectOf(box)->Min, (Vec2{c.Side, Viewport::SAFE_MARGIN}));
    }
}

TEST_F(UiTest, ReferenceResolutionOfAnotherAspectFollowsWidthHeightOrABlend) {
    canvas->ReferenceResolution = {1024.0f, 768.0f};
    struct Case {
        float Match;
        float Scale;
        Vec2 Size;
    };
    // The width alone gives 1280 / 1024 = 1.25, the height alone 720 / 768 = 0.9375. A match of
    // 0.5 gives their geometric mean, about 1.083, not the arithmetic one. The canvas size is the
    // screen divided by the scale, such as 720 / 1.25 = 576.
    const Case cases[] = {
        {0.0f, 1.25f, {1024.0f, 576.0f}},
        {1.0f, 0.9375f, {1365.33f, 768.0f}},
        {0.5f,
         std::sqrt(1.25f * 0.9375f),
         {1280.0f / std::sqrt(1.25f * 0.9375f), 720.0f / std::sqrt(1.25f * 0.9375f)}}};
    SceneObject& box = AddPanel("Box", {}, {100.0f, 100.0f});
    box.GetComponent<RectLayout>()->Place({1.0f, 1.0f}, {}, {100.0f, 100.0f}, {1.0f, 1.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Match);
        canvas->MatchWidthOrHeight = c.Match;
        EXPECT_NEAR(canvas->ScaleFactor(), c.Scale, 1e-4f);
        EXPECT_NEAR(canvas->ReferenceSize().x, c.Size.x, 0.01f);
        EXPECT_NEAR(canvas->ReferenceSize().y, c.Size.y, 0.01f);
        // Anchored to the top-right corner it stays there, at the scaled size.
        ExpectRect(*RectLayout::ScreenRectOf(box),
                   {{1280.0f - 100.0f * c.Scale, 720.0f - 100.0f * c.Scale},
                    {100.0f * c.Scale, 100.0f * c.Scale}});
    }
}

TEST_F(UiTest, WidgetsDrawInHierarchyOrderWhileActiveAndCanvasesBySortingOrder) {
    SceneObject& top = world.CreateObject("TopCanvas");
    top.AddComponent<Canvas>().SortingOrder = 1;
    // Created before the red and green panels, yet its blue quad must come last in the list.
    AddPanel("Over", {640, 360}, {10, 10}, &top).AddComponent<ImageWidget>().SetColor(BLUE);

    SceneObject& panel = AddPanel("Panel", {640, 360}, {400, 400});
    panel.AddComponent<ImageWidget>().SetColor(RED);
    AddPanel("Inner", {200, 200}, {50, 50}, &panel).AddComponent<ImageWidget>().SetColor(GREEN);
    SceneObject& hidden = AddPanel("Hidden", {10, 10}, {5, 5});
    hidden.AddComponent<ImageWidget>();
    hidden.SetActive(false);

    const DrawList& list = Frame();
    ASSERT_EQ(list.QuadCount(), 3u);
    EXPECT_EQ(list.Vertices()[0].Tint, RED);
    EXPECT_EQ(list.Vertices()[4].Tint, GREEN);
    EXPECT_EQ(list.Vertices()[8].Tint, BLUE);
    // The panel's bottom-left corner is (440, 160). The inner one is centred 200 further in and 50
    // wide, so it starts at 200 - 25 = 175 from there.
    ExpectRect(QuadRect(list, 1), {{440 + 175, 160 + 175}, {50, 50}});

    // Hiding the panel hides its child too, which leaves only the blue quad.
    panel.SetActive(false);
    EXPECT_EQ(Frame().QuadCount(), 1u);
    canvasObject->SetActive(false);
    top.SetActive(false);
    EXPECT_EQ(Frame().QuadCount(), 0u);
}

TEST_F(UiTest, ImageShowsItsSpriteFrameAndCanKeepTheSpriteAspect) {
    auto sheet = Testing::SolidImage(200, 50);
    auto frame = std::make_shared<Sprite>(sheet, PixelRect{100, 0, 100, 50}, Vec2{0.5f, 0.5f});
    ImageWidget& image =
        AddPanel("Picture", {640, 360}, {300, 300}).AddComponent<ImageWidget>(frame);

    const DrawList& list = Frame();
    ASSERT_EQ(list.QuadCount(), 1u);
    EXPECT_EQ(list.Batches()[0].Texture, sheet);
    // The frame is the right half of the sheet, so U runs from 0.5 to 1. V points down the image,
    // so the bottom-left vertex has V = 1.
    EXPECT_EQ(list.Vertices()[0].Uv, (Vec2{0.5f, 1.0f}));
    EXPECT_EQ(list.Vertices()[2].Uv, (Vec2{1.0f, 0.0f}));
    ExpectRect(QuadRect(list, 0), {{490, 210}, {300, 300}});

    image.PreserveAspect = true;
    // The 2:1 frame fits the 300 by 300 box at 300 by 150 and is centred, which raises its bottom
    // edge by 75, from 210 to 285.
    ExpectRect(QuadRect(Frame(), 0), {{490, 285}, {300, 150}});
}

TEST(CanvasWithoutServiceTest, SaysThatTheWorldNeedsAUiService) {
    World world;
    LogCapture log;
    world.CreateObject("Canvas").AddComponent<Canvas>();
    EXPECT_TRUE(log.Contains("the world has no UiService"));
}
