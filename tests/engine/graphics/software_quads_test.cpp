#include "engine/graphics/software_quads.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace Engine {
namespace {

// A quad from window pixels: left, right, top, bottom (y down), and its image coordinates
// u0..u1 from left to right, v0 at the bottom edge and v1 at the top edge.
PixelQuad Quad(float left, float right, float top, float bottom, float u0 = 0.0f, float u1 = 1.0f,
               float v0 = 1.0f, float v1 = 0.0f) {
    return {{Vec2{left, bottom}, Vec2{right, bottom}, Vec2{right, top}, Vec2{left, top}},
            {Vec2{u0, v0}, Vec2{u1, v0}, Vec2{u1, v1}, Vec2{u0, v1}}};
}

PixelQuad Rotated(float degrees, float half) {
    PixelQuad quad = Quad(-half, half, -half, half);
    float c = std::cos(degrees * 3.14159265f / 180.0f),
          s = std::sin(degrees * 3.14159265f / 180.0f);
    for (Vec2& p : quad.Corners) p = {640.0f + c * p.x - s * p.y, 360.0f + s * p.x + c * p.y};
    return quad;
}

TEST(SoftwareQuadsTest, AxisAlignedQuadsBecomeRectangleCopiesWithTheirMirroring) {
    struct Case {
        PixelQuad Quad;
        RectCopy Expected;
    };
    const Case cases[] = {
        // A whole picture of 64 x 32 at (10.4, 20) stretched to 100 x 50.
        {Quad(10.4f, 110.4f, 20.0f, 70.0f), {10, 20, 100, 50, 0, 0, 64, 32, false, false}},
        // Mirrored left to right (negative width): the picture runs against x.
        {Quad(110.0f, 10.0f, 20.0f, 70.0f), {10, 20, 100, 50, 0, 0, 64, 32, true, false}},
        // Upside down: v grows towards the top edge.
        {Quad(10.0f, 110.0f, 20.0f, 70.0f, 0.0f, 1.0f, 0.0f, 1.0f),
         {10, 20, 100, 50, 0, 0, 64, 32, false, true}},
        // The left half of the picture, as a tiled sprite's last, cut column.
        {Quad(0.0f, 50.0f, 0.0f, 50.0f, 0.0f, 0.5f), {0, 0, 50, 50, 0, 0, 32, 32, false, false}},
    };
    for (const Case& c : cases) {
        RectCopy copy;
        ASSERT_TRUE(AsRectCopy(c.Quad, 64, 32, copy));
        const RectCopy& e = c.Expected;
        EXPECT_EQ(std::tie(copy.X, copy.Y, copy.Width, copy.Height),
                  std::tie(e.X, e.Y, e.Width, e.Height));
        EXPECT_EQ(std::tie(copy.SourceX, copy.SourceY, copy.SourceWidth, copy.SourceHeight),
                  std::tie(e.SourceX, e.SourceY, e.SourceWidth, e.SourceHeight));
        EXPECT_EQ(copy.FlipX, e.FlipX);
        EXPECT_EQ(copy.FlipY, e.FlipY);
    }
}

TEST(SoftwareQuadsTest, NeighbouringTilesMeetWithoutGapOrOverlap) {
    RectCopy left, right;
    ASSERT_TRUE(AsRectCopy(Quad(0.3f, 110.6f, 0.0f, 110.0f), 64, 64, left));
    ASSERT_TRUE(AsRectCopy(Quad(110.6f, 220.9f, 0.0f, 110.0f), 64, 64, right));
    EXPECT_EQ(left.X + left.Width, right.X);
}

// A scaled copy reaching past the screen keeps only what lands on it, with the matching share of
// the picture: a 100-texel strip drawn 200 pixels wide from x = -50 shows texels 25..100.
TEST(SoftwareQuadsTest, ScaledCopiesAreCutToTheScreenWithTheirShareOfThePicture) {
    const PixelBox screen{0, 0, 1280, 720};
    struct Case {
        const char* Name;
        RectCopy Copy;
        RectCopy Expected;
    };
    const Case cases[] = {
        {"past the left edge", {-50, 10, 200, 20, 0, 0, 100, 10}, {0, 10, 150, 20, 25, 0, 75, 10}},
        {"mirrored: the left edge cuts the picture's right end",
         {-50, 10, 200, 20, 0, 0, 100, 10, true},
         {0, 10, 150, 20, 0, 0, 75, 10, true}},
        {"past the bottom and right edges",
         {1200, 700, 160, 40, 10, 20, 80, 20},
         {1200, 700, 80, 20, 10, 20, 40, 10}},
        {"larger than the screen on every side",
         {-640, -360, 2560, 1440, 0, 0, 1024, 576},
         {0, 0, 1280, 720, 256, 144, 512, 288}},
        {"off the screen: empty",
         {1300, 10, 200, 20, 0, 0, 100, 10},
         {1300, 10, 0, 20, 0, 0, 100, 10}},
        {"inside: unchanged", {10, 10, 200, 20, 0, 0, 100, 10}, {10, 10, 200, 20, 0, 0, 100, 10}},
        {"unscaled: left to SDL",
         {-50, 10, 100, 10, 0, 0, 100, 10},
         {-50, 10, 100, 10, 0, 0, 100, 10}},
        {"a sliver keeps one texel",
         {-199, 10, 200, 20, 0, 0, 100, 10},
         {0, 10, 1, 20, 99, 0, 1, 10}},
    };
    for (const Case& c : cases) {
        RectCopy copy = c.Copy;
        ClipScaledCopy(copy, screen);
        const RectCopy& e = c.Expected;
        EXPECT_EQ((std::array{copy.X, copy.Y, copy.Width, copy.Height}),
                  (std::array{e.X, e.Y, e.Width, e.Height}))
            << c.Name;
        EXPECT_EQ((std::array{copy.SourceX, copy.SourceY, copy.SourceWidth, copy.SourceHeight}),
                  (std::array{e.SourceX, e.SourceY, e.SourceWidth, e.SourceHeight}))
            << c.Name;
    }
}

TEST(SoftwareQuadsTest, RotatedOrSkewedQuadsAreNotRectangleCopies) {
    RectCopy copy;
    EXPECT_FALSE(AsRectCopy(Rotated(30.0f, 100.0f), 64, 64, copy));
    PixelQuad skewed = Quad(0.0f, 100.0f, 0.0f, 100.0f);
    skewed.Corners[2].x += 20.0f;
    skewed.Corners[3].x += 20.0f;
    EXPECT_FALSE(AsRectCopy(skewed, 64, 64, copy));
    // Turned a quarter: the corners are aligned but the picture runs along the other axis.
    PixelQuad turned = Quad(0.0f, 100.0f, 0.0f, 100.0f);
    std::rotate(turned.Uvs.begin(), turned.Uvs.begin() + 1, turned.Uvs.end());
    EXPECT_FALSE(AsRectCopy(turned, 64, 64, copy));
}

TEST(SoftwareQuadsTest, LargeRotatedQuadsOfWidePicturesAreCutUnderTheBlittersBound) {
    // A screen-sized picture of 1024 pixels turned by 10 degrees: one triangle of it is far
    // past the bound; every piece keeps under it and the pieces still cover the quad.
    for (int side : {1024, 64, 1}) {
        PixelQuad quad = Rotated(10.0f, 1200.0f);
        std::vector<PixelQuad> pieces;
        SplitForSoftwareBlit(quad, side, pieces);
        double area = 0.0;
        for (const PixelQuad& piece : pieces) {
            const auto& p = piece.Corners;
            double twice = std::fabs((p[1].x - p[0].x) * (p[2].y - p[0].y) -
                                     (p[2].x - p[0].x) * (p[1].y - p[0].y));
            EXPECT_LE(twice / 2.0 * side, MAX_TRIANGLE_AREA_TIMES_SIDE);
            area += twice;
        }
        EXPECT_NEAR(area, 2400.0 * 2400.0, 2400.0 * 2400.0 * 1e-4) << side;
        // Braces: the macro holds an if of its own.
        if (side == 1024) {
            EXPECT_EQ(pieces.size(), 64u);
        }
    }
}

TEST(SoftwareQuadsTest, PiecesCarryTheirShareOfTheImage) {
    std::vector<PixelQuad> pieces;
    SplitForSoftwareBlit(Rotated(45.0f, 2000.0f), 1024, pieces);
    ASSERT_GT(pieces.size(), 1u);
    // Image coordinates follow positions: the piece holding the quad's first corner starts at
    // the image's first corner, and every piece stays within 0..1.
    bool foundCorner = false;
    PixelQuad whole = Rotated(45.0f, 2000.0f);
    for (const PixelQuad& piece : pieces) {
        for (const Vec2& uv : piece.Uvs) {
            EXPECT_GE(uv.x, -1e-6f);
            EXPECT_LE(uv.x, 1.0f + 1e-6f);
        }
        if (Vec2::Distance(piece.Corners[0], whole.Corners[0]) < 1e-2f) {
            foundCorner = true;
            EXPECT_LT(Vec2::Distance(piece.Uvs[0], whole.Uvs[0]), 1e-6f);
        }
    }
    EXPECT_TRUE(foundCorner);
}

}  // namespace
}  // namespace Engine
