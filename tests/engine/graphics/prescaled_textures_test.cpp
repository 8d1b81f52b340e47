// The software path's scalings, on SDL's software renderer drawing into a surface (no window).
#include "engine/graphics/prescaled_textures.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>

namespace Engine::Testing {
namespace {

class PrescaledTexturesTest : public ::testing::Test {
protected:
    PrescaledTexturesTest()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(SDL_CreateSoftwareRenderer(surface)),
          tile(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 64,
                                 64)),
          scalings(std::make_unique<PrescaledTextures>(renderer)) {}
    ~PrescaledTexturesTest() override {
        scalings.reset();
        SDL_DestroyTexture(tile);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    // The tile (image 1 unless said) asked for at a size; the frame ends after it when asked.
    SDL_Texture* Ask(int width, int height, uint64_t image = 1) {
        return scalings->Find(image, tile, SDL_Rect{0, 0, 64, 64}, width, height);
    }
    void EndFrames(int count = 1) {
        for (int i = 0; i < count; ++i) scalings->EndFrame(320, 180);
    }

    SDL_Surface* surface;
    SDL_Renderer* renderer;
    SDL_Texture* tile;
    std::unique_ptr<PrescaledTextures> scalings;
};

// A tile is scaled on the second frame in a row that draws it at a size, and that scaling is
// used from then on: when the tile leaves the view and comes back it is not scaled again.
TEST_F(PrescaledTexturesTest, ATileIsScaledOnceAndKeptWhileOutOfView) {
    EndFrames();
    EXPECT_EQ(Ask(90, 90), nullptr);
    EndFrames();
    SDL_Texture* scaled = Ask(90, 90);
    ASSERT_NE(scaled, nullptr);
    int width = 0, height = 0;
    SDL_QueryTexture(scaled, nullptr, nullptr, &width, &height);
    EXPECT_EQ(width, 90);
    EXPECT_EQ(height, 90);
    EndFrames(PrescaledTextures::UNUSED_FRAMES - 1);
    EXPECT_EQ(Ask(90, 90), scaled);
    EXPECT_EQ(scalings->MadeCount(), 1);
    EXPECT_EQ(scalings->HeldPixels(), 90 * 90);
    // Not drawn for the whole span, it goes.
    EndFrames(PrescaledTextures::UNUSED_FRAMES + 1);
    EXPECT_EQ(scalings->HeldPixels(), 0);
}

// Sizes asked for on one frame only (a zoom under way) are never made, nor pictures larger than
// the output's share.
TEST_F(PrescaledTexturesTest, PassingAndLargeSizesAreDrawnScaled) {
    for (int size = 80; size < 100; ++size) {
        EXPECT_EQ(Ask(size, size), nullptr);
        EndFrames();
    }
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(Ask(1280, 720), nullptr);
        EndFrames();
    }
    EXPECT_EQ(scalings->MadeCount(), 0);
}

// A backdrop laid side by side asks for sizes a pixel apart: one scaling at the larger of each
// serves them all. A second backdrop drawn beside it waits for room in the share; once the
// first is not drawn any more, it gives way.
TEST_F(PrescaledTexturesTest, ABackdropAtNeighbouringSizesIsScaledOnceWithinTheShare) {
    EndFrames();  // the output's size is known from the first frame
    for (int frame = 0; frame < 3; ++frame) {
        Ask(300, 250);
        Ask(299, 251);
        EndFrames();
    }
    SDL_Texture* scaled = Ask(299, 250);
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(Ask(300, 251), scaled);
    int width = 0, height = 0;
    SDL_QueryTexture(scaled, nullptr, nullptr, &width, &height);
    EXPECT_EQ(width, 300);
    EXPECT_EQ(height, 251);
    EXPECT_EQ(scalings->MadeCount(), 2);  // 300 x 250, then grown to hold 299 x 251
    // A zoom that grows a pixel a frame is drawn scaled, not made again on every frame.
    for (int size = 301; size < 310; ++size) {
        Ask(size, 251);
        EndFrames();
    }
    EXPECT_EQ(scalings->MadeCount(), 2);

    for (int frame = 0; frame < 3; ++frame) {
        Ask(300, 250);
        EXPECT_EQ(Ask(300, 250, 2), nullptr);
        EndFrames();
    }
    for (int frame = 0; frame < 3; ++frame) {
        Ask(300, 250, 2);
        EndFrames();
    }
    EXPECT_NE(Ask(300, 250, 2), nullptr);
    EXPECT_EQ(scalings->HeldPixels(), 300 * 250);
    EXPECT_EQ(scalings->MadeCount(), 3);
}

// A tile drawn at two widths in turn keeps both; once the zoom settles on a new size, the sizes
// it no longer draws go. A new output size or a forgotten image drops the scalings.
TEST_F(PrescaledTexturesTest, OldSizesGoWhenTheZoomOrTheWindowChanges) {
    for (int frame = 0; frame < 4; ++frame) {
        Ask(90, 90);
        Ask(91, 90);
        EndFrames();
    }
    EXPECT_EQ(scalings->HeldPixels(), 90 * 90 + 91 * 90);
    EndFrames(PrescaledTextures::STALE_FRAMES + 1);
    for (int frame = 0; frame < 2; ++frame) {
        Ask(120, 120);
        EndFrames();
    }
    EXPECT_EQ(scalings->HeldPixels(), 120 * 120);

    for (int frame = 0; frame < 2; ++frame) {
        Ask(50, 50, 2);
        EndFrames();
    }
    scalings->ForgetImage(1);
    EXPECT_EQ(scalings->HeldPixels(), 50 * 50);
    scalings->EndFrame(640, 360);
    EXPECT_EQ(scalings->HeldPixels(), 0);
}

// A tinted, mirrored copy is made once with the tint and the mirroring in its pixels, apart
// from the same picture drawn plain, and is drawn as it is.
TEST_F(PrescaledTexturesTest, ATintedMirroredCopyIsMadeWithItsLookInItsPixels) {
    const Uint32 pixels[2] = {0xff0000ffu, 0xffffffffu};  // RGBA32: red on the left, white
    SDL_Texture* pair =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 2, 1);
    ASSERT_EQ(SDL_UpdateTexture(pair, nullptr, pixels, sizeof pixels), 0);
    const CopyLook look{255, 128, 0, true, false};
    SDL_Texture* made = nullptr;
    for (int frame = 0; frame < 3; ++frame) {
        scalings->Find(3, pair, SDL_Rect{0, 0, 2, 1}, 2, 1);
        made = scalings->Find(3, pair, SDL_Rect{0, 0, 2, 1}, 2, 1, look);
        EndFrames();
    }
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, scalings->Find(3, pair, SDL_Rect{0, 0, 2, 1}, 2, 1));
    EXPECT_EQ(scalings->MadeCount(), 2);
    ASSERT_EQ(SDL_RenderCopy(renderer, made, nullptr, nullptr), 0);
    SDL_RenderPresent(renderer);
    auto at = [&](int x) {
        Uint8 r, g, b, a;
        SDL_GetRGBA(static_cast<Uint32*>(surface->pixels)[x + 170 * surface->w], surface->format,
                    &r, &g, &b, &a);
        return std::array<int, 3>{r, g, b};
    };
    EXPECT_EQ(at(10), (std::array<int, 3>{255, 128, 0})) << "the white half, mirrored to the left";
    EXPECT_EQ(at(300), (std::array<int, 3>{255, 0, 0}));
    SDL_DestroyTexture(pair);
}

}  // namespace
}  // namespace Engine::Testing
