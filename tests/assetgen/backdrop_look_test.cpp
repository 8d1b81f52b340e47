// How the generated level pictures read in play: each style's sky carries its backdrop's top
// edge on with no visible seam, the backdrop's foot (what a pit shows) is shade rather than
// ground, and the style's ground blocks stand out from everything drawn behind them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

#include "asset_files.h"

using namespace AssetTest;

namespace {

const char* const STYLES[] = {"None", "Town", "DownTown", "Park", "NigthPark", "Beach", "Cave"};

// The smallest colour difference (CIE76 delta E; 2.3 is just noticeable) between a block's edge
// and any stretch of the scenery behind it, a block wide. The beach's sand blocks against its
// sand backdrop measured 14 before the scenery got its haze.
constexpr double MIN_BLOCK_CONTRAST = 18.0;
constexpr int PATCH = 64;
// Rows of a backdrop at and under the level's ground line (its foot lies 1.66 units, 83 pixels,
// below the ground's top).
constexpr int FOOT_ROWS = 83;

struct Lab {
    double L, a, b;
};

double Linear(double channel) {
    channel /= 255.0;
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

Lab ToLab(double r, double g, double b) {
    const double R = Linear(r), G = Linear(g), B = Linear(b);
    const double x = (0.4124 * R + 0.3576 * G + 0.1805 * B) / 0.95047;
    const double y = 0.2126 * R + 0.7152 * G + 0.0722 * B;
    const double z = (0.0193 * R + 0.1192 * G + 0.9505 * B) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

double DeltaE(const Lab& p, const Lab& q) {
    return std::sqrt((p.L - q.L) * (p.L - q.L) + (p.a - q.a) * (p.a - q.a) +
                     (p.b - q.b) * (p.b - q.b));
}

// The mean colour of the opaque pixels of a rectangle.
Lab MeanLab(cairo_surface_t* surface, int x0, int y0, int x1, int y1) {
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Pixel p = PixelAt(surface, x, y);
            if (p.A < 250) continue;
            r += p.R, g += p.G, b += p.B, ++n;
        }
    return n ? ToLab(r / n, g / n, b / n) : Lab{0, 0, 0};
}

// The colour most pixels of a row have.
std::array<int, 3> RowMode(cairo_surface_t* surface, int y) {
    std::map<std::array<int, 3>, int> counts;
    for (int x = 0; x < cairo_image_surface_get_width(surface); ++x) {
        const Pixel p = PixelAt(surface, x, y);
        ++counts[{p.R, p.G, p.B}];
    }
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

TEST(BackdropLook, EachStylesSkyCarriesItsBackdropsTopEdgeOnWithoutASeam) {
    for (const char* style : STYLES) {
        SCOPED_TRACE(style);
        const std::string folder = std::string("Images/LevelStyle/") + style + "/";
        const Surface backdrop = LoadPicture(folder + "Background");
        const Surface sky = LoadPicture(folder + "Sky");
        ASSERT_TRUE(backdrop && sky);
        const Pixel corner = PixelAt(sky.get(), 0, 0);
        const std::array<int, 3> skyColour{corner.R, corner.G, corner.B};
        EXPECT_EQ(RowMode(sky.get(), cairo_image_surface_get_height(sky.get()) / 2), skyColour)
            << "a flat sky, in the colour the game clears the screen with";
        const std::array<int, 3> top = RowMode(backdrop.get(), 0);
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(top[c], skyColour[c], 2) << "channel " << c;
    }
}

TEST(BackdropLook, NoStyleHasTheDaySkyOverANightDuskOrCaveScene) {
    for (const char* style : {"DownTown", "NigthPark", "Cave"}) {
        const Surface sky = LoadPicture(std::string("Images/LevelStyle/") + style + "/Sky");
        ASSERT_TRUE(sky);
        EXPECT_LT(MeanLab(sky.get(), 0, 0, 64, 64).L, 35.0) << style << ": a dark sky";
    }
}

TEST(BackdropLook, APitShowsShadeUnderTheGroundEdgeAndBlocksStandOutFromTheirBackdrop) {
    for (const char* style : STYLES) {
        SCOPED_TRACE(style);
        const std::string folder = std::string("Images/LevelStyle/") + style + "/";
        const Surface backdrop = LoadPicture(folder + "Background");
        const Surface land = LoadPicture(folder + "Land");
        const Surface sky = LoadPicture(folder + "Sky");
        ASSERT_TRUE(backdrop && land && sky);
        const int width = cairo_image_surface_get_width(backdrop.get());
        const int height = cairo_image_surface_get_height(backdrop.get());
        const int tile = cairo_image_surface_get_width(land.get());
        // The block's outline: a ring four pixels wide around the tile.
        const Lab block = MeanLab(land.get(), 0, 0, tile, 4);
        const Lab landMean = MeanLab(land.get(), 0, 0, tile, tile);

        // The foot is shade: darker than the ground that overhangs it by a clear step.
        const Lab foot = MeanLab(backdrop.get(), 0, height - FOOT_ROWS, width, height);
        EXPECT_LT(foot.L, landMean.L - 15.0) << "the pit's shade reads as ground";

        // Blocks against every patch of what is behind them, PATCH pixels square: the sky, the
        // scenery above the ground line and the shade under it (no patch straddles the line).
        double least = DeltaE(block, MeanLab(sky.get(), 0, 0, PATCH, PATCH));
        const int groundLine = height - FOOT_ROWS;
        auto compare = [&](int y) {
            for (int x = 0; x + PATCH <= width; x += PATCH / 2)
                least = std::min(
                    least, DeltaE(block, MeanLab(backdrop.get(), x, y, x + PATCH, y + PATCH)));
        };
        for (int y = 0; y + PATCH <= groundLine; y += PATCH / 2) compare(y);
        compare(groundLine);
        EXPECT_GE(least, MIN_BLOCK_CONTRAST);
    }
}

}  // namespace
