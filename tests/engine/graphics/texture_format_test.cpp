/*
 * Checks, from a table of window formats, which pixel format a software-drawn texture gets for an
 * opaque picture and for one with transparency.
 */
#include "engine/graphics/texture_format.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

TEST(SoftwareTextureFormatTest, TexturesTakeTheWindowsLayoutWithAlphaWhereThePictureNeedsIt) {
    // A matching 32-bit layout keeps its channel order in both answers; transparency swaps the
    // unused byte for alpha, as from RGB888 to ARGB8888. RGB24 has three bytes to a pixel, so it
    // gives UNKNOWN.
    struct Case {
        Uint32 Window;
        Uint32 Opaque;
        Uint32 Transparent;
    };
    const Case cases[] = {
        {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888},
        {SDL_PIXELFORMAT_BGR888, SDL_PIXELFORMAT_BGR888, SDL_PIXELFORMAT_ABGR8888},
        {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ARGB8888},
        // No 32-bit layout to match: pictures keep their own.
        {SDL_PIXELFORMAT_RGB565, SDL_PIXELFORMAT_UNKNOWN, SDL_PIXELFORMAT_UNKNOWN},
        {SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_UNKNOWN, SDL_PIXELFORMAT_UNKNOWN},
        {SDL_PIXELFORMAT_UNKNOWN, SDL_PIXELFORMAT_UNKNOWN, SDL_PIXELFORMAT_UNKNOWN},
    };
    // The second argument says whether the picture is opaque.
    for (const Case& c : cases) {
        EXPECT_EQ(SoftwareTextureFormat(c.Window, true), c.Opaque)
            << SDL_GetPixelFormatName(c.Window);
        EXPECT_EQ(SoftwareTextureFormat(c.Window, false), c.Transparent)
            << SDL_GetPixelFormatName(c.Window);
    }
}

}  // namespace
}  // namespace Engine::Testing
