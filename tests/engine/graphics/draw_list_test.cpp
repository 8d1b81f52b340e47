#include "engine/graphics/draw_list.h"

#include <gtest/gtest.h>

#include "graphics_fixture.h"

namespace Engine::Testing {
namespace {

constexpr std::array<Vec2, 4> UVS{Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}};

std::array<Vec2, 4> Box(float left, float bottom, float right, float top) {
    return {Vec2{left, bottom}, Vec2{right, bottom}, Vec2{right, top}, Vec2{left, top}};
}

std::shared_ptr<Image> Translucent() {
    return Image::FromPixels(2, 1, {255, 0, 0, 255, 255, 0, 0, 128}, "Translucent");
}

class DrawListTest : public ::testing::Test {
protected:
    // The names of the quads' images in drawing order ("-" for plain colour).
    std::vector<std::string> Drawn() const {
        std::vector<std::string> names;
        for (const DrawBatch& batch : list.Batches())
            for (size_t i = 0; i < batch.IndexCount / 6; ++i)
                names.push_back(batch.Texture ? batch.Texture->Name() : "-");
        EXPECT_EQ(names.size(), list.QuadCount());
        return names;
    }
    DrawList list;
    std::shared_ptr<Image> opaque = SolidImage(4, 4, 255, "Opaque");
    std::shared_ptr<Image> other = SolidImage(4, 4, 0, "Other");
    const Color white{};
};

TEST_F(DrawListTest, OpaqueQuadsOverTheWholeScreenDropWhatIsBehindThem) {
    list.AddQuad(other, Box(10, 10, 50, 50), UVS, white);
    list.AddQuad(nullptr, Box(0, 0, 2000, 2000), UVS, white);  // plain colour never covers
    list.AddQuad(other, Box(-100, -50, 1400, 800), UVS, white);
    list.AddQuad(opaque, Box(10, 10, 50, 50), UVS, white);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Other", "Opaque"}));
    EXPECT_TRUE(list.StartsWithCover());
    // Indices still name the kept quads' own corners.
    EXPECT_EQ(list.Vertices()[static_cast<size_t>(list.Indices()[6])].Position, (Vec2{10, 10}));
    list.Clear();
    EXPECT_FALSE(list.StartsWithCover());
}

TEST_F(DrawListTest, ABackdropInPiecesSideBySideCoversTheScreen) {
    list.AddQuad(other, Box(10, 10, 50, 50), UVS, white);
    list.AddQuad(opaque, Box(-300, -10, 700, 730), UVS, white);
    list.AddQuad(other, Box(20, 20, 30, 30), UVS, white);  // drawn between the pieces: kept
    list.AddQuad(opaque, Box(700, -10, 1700, 730), UVS, white);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Opaque", "Other", "Opaque"}));
    EXPECT_TRUE(list.StartsWithCover());
}

TEST_F(DrawListTest, QuadsThatLeaveAnyPartOfTheScreenShowingDropNothing) {
    const Color faded{1, 1, 1, 0.5f};
    struct Case {
        const char* What;
        std::shared_ptr<Image> Picture;
        std::array<Vec2, 4> Corners;
        Color Tint;
    };
    std::array<Vec2, 4> skewed = Box(-10, -10, 1290, 730);
    skewed[2].x += 5.0f;
    skewed[3].x += 5.0f;
    const Case cases[] = {
        {"a picture with transparent pixels", Translucent(), Box(-10, -10, 1290, 730), white},
        {"a fading tint", opaque, Box(-10, -10, 1290, 730), faded},
        {"pieces with a gap", opaque, Box(-10, -10, 600, 730), white},
        {"a skewed quad", opaque, skewed, white},
    };
    for (const Case& c : cases) {
        list.Clear();
        list.AddQuad(other, Box(10, 10, 50, 50), UVS, white);
        list.AddQuad(c.Picture, c.Corners, UVS, c.Tint);
        if (std::string(c.What) == "pieces with a gap")
            list.AddQuad(c.Picture, Box(610, -10, 1300, 730), UVS, white);
        EXPECT_EQ(Drawn().front(), "Other") << c.What;
        EXPECT_FALSE(list.StartsWithCover()) << c.What;
    }
}

TEST_F(DrawListTest, ABandOverTheWidthHidesWhatLiesInItAndCutsWhatShowsOnOneSide) {
    // A backdrop behind everything, a coin inside the band, a pole through it and past the top
    // of the screen, then a backdrop from y = 200 to past the top.
    list.AddQuad(other, Box(-100, -100, 1400, 800), UVS, white);
    list.AddQuad(other, Box(300, 300, 340, 340), UVS, white);
    list.AddQuad(opaque, Box(600, 100, 620, 900), UVS, white);
    list.AddQuad(opaque, Box(-10, 200, 1290, 760), UVS, white);
    ASSERT_EQ(list.QuadCount(), 3u);
    // The first backdrop covered the screen, and what is cut of it the band covers.
    EXPECT_TRUE(list.StartsWithCover());
    // The first backdrop keeps what shows below the band: y from -100 to 200, the lower third
    // of its picture (v from 1 at its bottom to 2/3).
    const auto& v = list.Vertices();
    EXPECT_EQ(v[0].Position, (Vec2{-100, -100}));
    EXPECT_EQ(v[3].Position, (Vec2{-100, 200}));
    EXPECT_FLOAT_EQ(v[0].Uv.y, 1.0f);
    EXPECT_NEAR(v[3].Uv.y, 1.0f - 300.0f / 900.0f, 1e-6f);
    // Above the band the pole is off the screen: it is cut to what shows below.
    EXPECT_EQ(v[4].Position, (Vec2{600, 100}));
    EXPECT_EQ(v[7].Position, (Vec2{600, 200}));
}

TEST_F(DrawListTest, WhatShowsAboveABandKeepsTheTopOfItsPicture) {
    // A backdrop behind everything, then one from past the bottom to y = 500: above it the first
    // shows from 500 to its top at 800, the upper third of its picture (v from 1/3 to 0).
    list.AddQuad(other, Box(-100, -100, 1400, 800), UVS, white);
    list.AddQuad(opaque, Box(-10, -10, 1290, 500), UVS, white);
    ASSERT_EQ(list.QuadCount(), 2u);
    const auto& v = list.Vertices();
    EXPECT_EQ(v[0].Position, (Vec2{-100, 500}));
    EXPECT_EQ(v[1].Position, (Vec2{1400, 500}));
    EXPECT_NEAR(v[0].Uv.y, 1.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(v[1].Uv.y, 1.0f / 3.0f, 1e-6f);
    EXPECT_FLOAT_EQ(v[3].Uv.y, 0.0f);
}

TEST_F(DrawListTest, AWiderScreenNeedsAWiderCover) {
    list.SetScreenSize({2400.0f, 720.0f});
    list.AddQuad(other, Box(10, 10, 50, 50), UVS, white);
    list.AddQuad(opaque, Box(-10, -10, 1290, 730), UVS, white);
    EXPECT_FALSE(list.StartsWithCover());
    list.AddQuad(opaque, Box(1290, -10, 2400, 730), UVS, white);
    EXPECT_TRUE(list.StartsWithCover());
    EXPECT_EQ(list.QuadCount(), 2u);
}

TEST_F(DrawListTest, BatchesAfterADropStillMergeAndCount) {
    for (int i = 0; i < 3; ++i) list.AddQuad(other, Box(10, 10, 50, 50), UVS, white);
    list.AddQuad(opaque, Box(0, 0, 1280, 720), UVS, white);
    list.AddQuad(opaque, Box(10, 10, 50, 50), UVS, white);
    list.AddQuad(other, Box(10, 10, 50, 50), UVS, white);
    ASSERT_EQ(list.Batches().size(), 2u);
    EXPECT_EQ(list.Batches()[0].FirstIndex, 0u);
    EXPECT_EQ(list.Batches()[0].IndexCount, 12u);
    EXPECT_EQ(list.Batches()[1].FirstIndex, 12u);
    EXPECT_EQ(list.QuadCount(), 3u);
}

}  // namespace
}  // namespace Engine::Testing
