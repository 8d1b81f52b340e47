/*
 * Puts sprite renderers into a scene made by the shared fixture, draws it, and compares the quads
 * with the sizes and bounds the renderers report. Vertices come four to a quad in screen space, so
 * the tests turn them back into world or local units, or test screen points against them. The
 * numbers rest on 50 pixels to a world unit, which makes a 50 x 50 piece one unit square. A
 * renderer is set up before Draw(), because the quads are made from its state at that moment.
 */
#include <gtest/gtest.h>

#include "graphics_fixture.h"

namespace Engine::Testing {
namespace {

class SpriteRendererTest : public GraphicsTest {
protected:
    // x of a vertex in world units on the play plane (camera at x = 0).
    float WorldX(const DrawVertex& vertex) const {
        // Undoes the camera's projection at depth 0, so the answer holds just for sprites standing
        // at z = 0.
        return camera->ScreenToWorld(vertex.Position, 0.0f).x;
    }
};

TEST_F(SpriteRendererTest, DrawnSizeFollowsTheSpriteUntilSet) {
    SpriteRenderer& sprite = AddSprite({0.0f, 0.0f, 0.0f});
    EXPECT_FALSE(sprite.HasSetSize());
    EXPECT_EQ(sprite.Size(), (Vec2{1.0f, 1.0f}));
    sprite.SetSize({4.0f, 2.0f});
    EXPECT_EQ(sprite.Size(), (Vec2{4.0f, 2.0f}));
    // This picture alone would measure 2 x 0.5 units, but a size once set outlives a change of
    // sprite.
    sprite.SetSprite(Sprite::Whole(SolidImage(100, 25)));
    EXPECT_EQ(sprite.Size(), (Vec2{4.0f, 2.0f}));
    EXPECT_EQ(SpriteRenderer().Size(), (Vec2{0.0f, 0.0f}));
}

TEST_F(SpriteRendererTest, NegativeWidthMirrorsAboutThePivot) {
    auto sheet = std::make_shared<Sprite>(image, PixelRect{0, 0, 50, 50}, Vec2{0.25f, 0.0f});
    SpriteRenderer& plain = AddSprite({0.0f, 0.0f, 0.0f}, sheet);
    SpriteRenderer& mirrored = AddSprite({0.0f, 0.0f, 0.0f}, sheet);
    mirrored.SetSize({-1.0f, 1.0f});
    const DrawList& list = Draw();
    ASSERT_EQ(list.QuadCount(), 2u);
    const DrawVertex* a = &list.Vertices()[0];
    const DrawVertex* b = &list.Vertices()[4];
    // Both sprites stand at the same place, so nothing is assumed about which is drawn first: the
    // quad whose first corner lies right of its second is the mirrored one and becomes b.
    if (list.Vertices()[0].Position.x > list.Vertices()[1].Position.x) std::swap(a, b);
    // Plain: from -0.25 to 0.75, u from 0 to 1. Mirrored: from 0.25 to -0.75, u from 0 to 1.
    EXPECT_NEAR(WorldX(a[0]), -0.25f, 1e-4);
    EXPECT_NEAR(WorldX(a[1]), 0.75f, 1e-4);
    EXPECT_NEAR(WorldX(b[0]), 0.25f, 1e-4);
    EXPECT_NEAR(WorldX(b[1]), -0.75f, 1e-4);
    EXPECT_FLOAT_EQ(b[0].Uv.x, 0.0f);
    EXPECT_FLOAT_EQ(b[1].Uv.x, 1.0f);
    // Bounds stay ordered under mirroring: the edges 0.25 and -0.75 come back as max and min.
    EXPECT_NEAR(mirrored.Bounds().Min().x, -0.75f, 1e-5);
    EXPECT_NEAR(mirrored.Bounds().Max().x, 0.25f, 1e-5);
    EXPECT_NEAR(plain.Bounds().Min().y, 0.0f, 1e-5);
}

TEST_F(SpriteRendererTest, NegativeObjectScaleMirrorsToo) {
    SpriteRenderer& sprite =
        AddSprite({0.0f, 0.0f, 0.0f},
                  std::make_shared<Sprite>(image, PixelRect{0, 0, 50, 50}, Vec2{0.0f, 0.0f}));
    sprite.Owner().SetLocalScale({-2.0f, 1.0f, 1.0f});
    const DrawList& list = Draw();
    ASSERT_EQ(list.QuadCount(), 1u);
    // Vertex 1 is on the sprite's right edge, local x = 1 with the pivot on the left; a scale of
    // -2 carries it to -2.
    EXPECT_NEAR(WorldX(list.Vertices()[1]), -2.0f, 1e-4);
    EXPECT_NEAR(sprite.Bounds().Min().x, -2.0f, 1e-5);
}

TEST_F(SpriteRendererTest, TiledModeRepeatsAtTheSpriteSizeAndCutsTheLastTile) {
    SpriteRenderer& wall = AddSprite({0.0f, 0.0f, 0.0f});
    wall.SetDrawMode(SpriteDrawMode::Tiled);
    wall.SetSize({2.5f, 2.0f});
    const DrawList& list = Draw();
    ASSERT_EQ(list.QuadCount(), 6u);  // 3 columns (the last half wide) x 2 rows
    float lastU = 0.0f, widest = 0.0f;
    for (size_t quad = 0; quad < 6; ++quad) {
        const DrawVertex* v = &list.Vertices()[quad * 4];
        widest = std::max(widest, WorldX(v[1]) - WorldX(v[0]));
        // With the pivot in the middle the column edges lie at -1.25, -0.25, 0.75 and 1.25, so 1.2
        // picks out the cut column. Its half tile must show half the picture, not a squeezed whole
        // one.
        if (WorldX(v[1]) > 1.2f) lastU = v[1].Uv.x;
    }
    EXPECT_NEAR(widest, 1.0f, 1e-4);
    EXPECT_NEAR(lastU, 0.5f, 1e-4);
    EXPECT_EQ(list.Batches().size(), 1u);
    // The same size in Simple mode stretches one quad.
    wall.SetDrawMode(SpriteDrawMode::Simple);
    EXPECT_EQ(Draw().QuadCount(), 1u);
}

TEST_F(SpriteRendererTest, TiledModeBoundsTheTileCount) {
    auto tiny = Sprite::Whole(SolidImage(1, 1));  // 0.02 units
    SpriteRenderer& wall = AddSprite({0.0f, 0.0f, 0.0f}, tiny);
    wall.SetDrawMode(SpriteDrawMode::Tiled);
    wall.SetSize({8.0f, 8.0f});
    // 8 / 0.02 is 400 tiles a side, 160,000 in all; the limit must hold without leaving the wall
    // undrawn.
    size_t quads = Draw().QuadCount();
    EXPECT_GT(quads, 0u);
    EXPECT_LE(quads, static_cast<size_t>(SpriteRenderer::MAX_TILES));
}

// A long tiled wall, turned and mirrored, seen from along it: only the tiles on the screen are
// drawn, and every point of the screen that the wall covers is drawn by one of them.
TEST_F(SpriteRendererTest, TiledModeDrawsTheTilesOnTheScreenAndNoHoles) {
    auto tile = std::make_shared<Sprite>(image, PixelRect{0, 0, 50, 50}, Vec2{0.3f, 0.6f});
    SpriteRenderer& wall = AddSprite({0.0f, 0.0f, 2.0f}, tile);
    wall.SetDrawMode(SpriteDrawMode::Tiled);
    wall.SetSize({300.0f, 6.5f});  // 1,800 tiles, the last row cut
    wall.Owner().SetLocalRotation(20.0f);
    wall.Owner().SetLocalScale({-1.0f, 1.0f, 1.0f});
    // The wall's rectangle in its own space, before turning and mirroring. The pivot is a fraction
    // of the whole size, which gives -90 to 210 across and -3.9 to 2.6 up.
    const Vec2 low = {-0.3f * 300.0f, -0.6f * 6.5f}, high = low + Vec2{300.0f, 6.5f};
    for (float x : {-60.0f, 0.0f, 40.0f, 400.0f}) {
        // 0.364 is the tangent of 20 degrees, the wall's turn. At x = 400 the camera is far past
        // the wall's end, which lies 90 units from the pivot on that side.
        camera->Owner().SetPosition({x, x * 0.364f, CAMERA_Z});  // along the wall
        const DrawList& list = Draw();
        EXPECT_LT(list.QuadCount(), 300u) << "at x = " << x;
        int covered = 0;
        for (float sx = 5.0f; sx < 1280.0f; sx += 20.0f) {
            for (float sy = 5.0f; sy < 720.0f; sy += 20.0f) {
                Vec3 local = wall.Owner().WorldToLocal(camera->ScreenToWorld({sx, sy}, 2.0f));
                const float margin = 0.01f;
                if (local.x < low.x + margin || local.x > high.x - margin ||
                    local.y < low.y + margin || local.y > high.y - margin)
                    continue;
                ++covered;
                bool drawn = false;
                for (size_t quad = 0; quad < list.QuadCount() && !drawn; ++quad) {
                    const DrawVertex* v = &list.Vertices()[quad * 4];
                    float sides[4];
                    for (int i = 0; i < 4; ++i) {
                        Vec2 a = v[i].Position, b = v[(i + 1) % 4].Position;
                        // The cross product tells on which side of the edge the point lies. Four
                        // equal signs mean inside; both signs are accepted because mirroring
                        // reverses the corner order, and zero counts so that a point on a seam is
                        // covered.
                        sides[i] = (b.x - a.x) * (sy - a.y) - (b.y - a.y) * (sx - a.x);
                    }
                    drawn = (sides[0] >= 0 && sides[1] >= 0 && sides[2] >= 0 && sides[3] >= 0) ||
                            (sides[0] <= 0 && sides[1] <= 0 && sides[2] <= 0 && sides[3] <= 0);
                }
                ASSERT_TRUE(drawn) << "a hole at screen (" << sx << ", " << sy << ") at x = " << x;
            }
        }
        // Shows that the search for holes had points to test, except where the wall is out of
        // view.
        EXPECT_EQ(covered > 0, x != 400.0f) << "at x = " << x;
    }
}

TEST_F(SpriteRendererTest, BoundsFollowPivotScaleAndRotation) {
    auto sprite =
        std::make_shared<Sprite>(SolidImage(100, 50), PixelRect{0, 0, 100, 50}, Vec2{0.5f, 0.0f});
    SpriteRenderer& renderer = AddSprite({10.0f, 2.0f, 0.0f}, sprite);
    Bounds bounds = renderer.Bounds();
    EXPECT_NEAR(bounds.Center.x, 10.0f, 1e-5);
    EXPECT_NEAR(bounds.Center.y, 2.5f, 1e-5);
    EXPECT_NEAR(bounds.Size().x, 2.0f, 1e-5);
    renderer.Owner().SetRotation(90.0f);
    renderer.Owner().SetLocalScale({2.0f, 2.0f, 1.0f});
    bounds = renderer.Bounds();
    EXPECT_NEAR(bounds.Size().x, 2.0f, 1e-4);
    EXPECT_NEAR(bounds.Size().y, 4.0f, 1e-4);
    // After the quarter turn the sprite's up points left, so it reaches from x = 8 to the pivot
    // edge at 10.
    EXPECT_NEAR(bounds.Max().x, 10.0f, 1e-4);
}

TEST_F(SpriteRendererTest, NothingIsDrawnWithoutASpriteOrWithAZeroSize) {
    SpriteRenderer& empty = AddSprite({0.0f, 0.0f, 0.0f});
    empty.SetSprite(nullptr);
    SpriteRenderer& flat = AddSprite({0.0f, 0.0f, 0.0f});
    flat.SetSize({0.0f, 3.0f});
    EXPECT_EQ(Draw().QuadCount(), 0u);
}

}  // namespace
}  // namespace Engine::Testing
