// The software path's bands of pictures larger than the screen, on SDL's software renderer
// drawing into a surface (no window).
#include "engine/graphics/scaled_bands.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace Engine::Testing {
namespace {

constexpr SDL_Rect SCREEN{0, 0, 320, 180};

class ScaledBandsTest : public ::testing::Test {
protected:
    ScaledBandsTest()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(SDL_CreateSoftwareRenderer(surface)),
          picture(
              SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 2, 2)),
          bands(std::make_unique<ScaledBands>(renderer)) {
        // RGBA32 in memory: red, green / blue, white.
        const Uint32 pixels[4] = {0xff0000ffu, 0xff00ff00u, 0xffff0000u, 0xffffffffu};
        SDL_UpdateTexture(picture, nullptr, pixels, 2 * sizeof(Uint32));
        bands->EndFrame(320, 180);  // the output's size is known from the first frame
    }
    ~ScaledBandsTest() override {
        bands.reset();
        SDL_DestroyTexture(picture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    // The picture 400 pixels a texel, its top-left corner at (-300, -250): its texels meet at
    // x = 100 and y = 150.
    SDL_Texture* Ask(SDL_Rect destination, float originX = -300.0f) {
        return bands->Find(7, picture, {400.0f, 400.0f, originX, -250.0f}, SCREEN, destination,
                           source);
    }
    std::array<int, 3> Pixel(int x, int y) const {
        Uint8 r, g, b, a;
        SDL_GetRGBA(static_cast<Uint32*>(surface->pixels)[x + y * surface->w], surface->format, &r,
                    &g, &b, &a);
        return {r, g, b};
    }

    SDL_Surface* surface;
    SDL_Renderer* renderer;
    SDL_Texture* picture;
    std::unique_ptr<ScaledBands> bands;
    SDL_Rect source{};
};

// Made on the second frame that draws it so placed, over the rows shown in steps of an eighth of
// the screen (the picture placed to show on its right 120 pixels); a frame that shows rows near
// it makes it again, taller, and rows far from it (the sky below a backdrop as well as above it)
// get a band of their own, within a quarter of the screen's pixels.
TEST_F(ScaledBandsTest, BandsAreMadeOnceOverTheRowsShownAndGrowWithThem) {
    EXPECT_EQ(Ask({200, 0, 120, 10}, 200.0f), nullptr);
    bands->EndFrame(320, 180);
    SDL_Texture* band = Ask({200, 0, 120, 10}, 200.0f);
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(bands->HeldPixels(), 120 * 22) << "a step of 22 rows";
    bands->EndFrame(320, 180);
    EXPECT_EQ(Ask({200, 5, 120, 10}, 200.0f), band);
    EXPECT_EQ(source.y, 5);
    ASSERT_NE(Ask({200, 30, 120, 10}, 200.0f), nullptr);
    EXPECT_EQ(bands->HeldPixels(), 120 * 44);
    EXPECT_EQ(bands->MadeCount(), 2);
    bands->EndFrame(320, 180);

    EXPECT_EQ(Ask({200, 170, 120, 10}, 200.0f), nullptr) << "far below: asked for once";
    bands->EndFrame(320, 180);
    ASSERT_NE(Ask({200, 170, 120, 10}, 200.0f), nullptr);
    EXPECT_EQ(source.y, 170 - 154);
    EXPECT_EQ(bands->HeldPixels(), 120 * (44 + 26)) << "rows 154 to 180";
    EXPECT_EQ(Ask({200, 60, 120, 100}, 200.0f), nullptr) << "past the share: drawn scaled";
    EXPECT_EQ(bands->MadeCount(), 3);

    EXPECT_EQ(Ask({200, 0, 120, 10}, 190.0f), nullptr) << "another place";
    bands->EndFrame(320, 180);
    auto drawBottom = [&](int64_t frames) {
        for (int64_t frame = 0; frame < frames; ++frame) {
            Ask({200, 170, 120, 10}, 200.0f);
            bands->EndFrame(320, 180);
        }
    };
    drawBottom(ScaledBands::UNUSED_FRAMES / 2);
    EXPECT_EQ(bands->HeldPixels(), 120 * (44 + 26)) << "kept while out of view";
    drawBottom(ScaledBands::UNUSED_FRAMES / 2 + 1);
    EXPECT_EQ(bands->HeldPixels(), 120 * 26) << "the band not drawn lately goes";
    bands->EndFrame(640, 360);
    EXPECT_EQ(bands->HeldPixels(), 0) << "a new output size drops them all";
}

// Copied as it is, the band shows what SDL's own scaled copy of the whole picture does.
TEST_F(ScaledBandsTest, TheBandShowsThePictureAsScaled) {
    const SDL_Rect destination{0, 140, 320, 20};
    for (int frame = 0; frame < 2; ++frame) {
        Ask(destination);
        bands->EndFrame(320, 180);
    }
    SDL_Texture* band = Ask(destination);
    ASSERT_NE(band, nullptr);
    ASSERT_EQ(SDL_RenderCopy(renderer, band, &source, &destination), 0);
    SDL_RenderPresent(renderer);
    std::vector<std::array<int, 3>> banded;
    for (int x = 0; x < 320; x += 7) banded.push_back(Pixel(x, 140 + x / 17));
    const SDL_Rect whole{-300, -250, 800, 800};
    ASSERT_EQ(SDL_RenderCopy(renderer, picture, nullptr, &whole), 0);
    SDL_RenderPresent(renderer);
    for (int x = 0, i = 0; x < 320; x += 7, ++i)
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(banded[i][channel], Pixel(x, 140 + x / 17)[channel], 2) << x;
}

}  // namespace
}  // namespace Engine::Testing
