/*
 * Checks the generated pictures in the asset folder, and two fonts beside them, against the
 * manifest and against fixed expectations. The tests share one manifest, read on first use, and
 * load each picture they measure as a Cairo surface through the asset helpers. Pixel helpers tell
 * whether a picture is opaque, how far two pictures differ, and whether opposite edges meet
 * without a visible step. One test turns the edge check on a picture that does not tile, so a
 * check that accepted everything would be noticed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "asset_files.h"
#include "engine/graphics/sprite_sheet_layout.h"
#include "engine/json/json.h"

using namespace AssetTest;

namespace {

// The folder names of the visual styles and the goal kinds, as the game formats them into
// picture paths.
const char* const STYLES[] = {"None", "Town", "DownTown", "Park", "NigthPark", "Beach", "Cave"};
const char* const GOALS[] = {"Food",        "Citizen", "MoneyBag", "Page",      "Citizen2",
                             "CriminalDog", "CuteDog", "Map",      "MinionDog", "BossDog"};

// Read once, on the first call, and kept until the program ends, so tests can hold references into
// its lists.
const Manifest& TheManifest() {
    static const Manifest manifest = ReadManifest(AssetDir());
    return manifest;
}

// Mean difference of the colour channels of columns a and b (or rows, when `rows`).
double LineDifference(cairo_surface_t* s, int a, int b, bool rows) {
    // A row is as long as the picture is wide and a column as long as it is high, so the length
    // comes from the other dimension than a and b do.
    const int length = rows ? cairo_image_surface_get_width(s) : cairo_image_surface_get_height(s);
    double sum = 0.0;
    for (int i = 0; i < length; ++i) {
        const Pixel p = rows ? PixelAt(s, i, a) : PixelAt(s, a, i);
        const Pixel q = rows ? PixelAt(s, i, b) : PixelAt(s, b, i);
        sum +=
            std::abs(p.R - q.R) + std::abs(p.G - q.G) + std::abs(p.B - q.B) + std::abs(p.A - q.A);
    }
    // Divided by the four channels as well as the length, so the result stays between 0 and 255
    // for any size: an opaque black line against an opaque white one gives 765 a pixel, thus
    // 191.25.
    return sum / (4.0 * length);
}

// A picture tiles across an edge when stepping from its last line to its first is no sharper
// than the usual step between neighbouring lines inside it (half as much again as the 90th
// percentile, which leaves room for busy tiles). Empty when it tiles, otherwise what is wrong.
std::string SeamProblem(cairo_surface_t* s, bool rows) {
    // The number of lines to step through; it must be at least two, since a single line leaves no
    // inner step to take as typical.
    const int count = rows ? cairo_image_surface_get_height(s) : cairo_image_surface_get_width(s);
    std::vector<double> inside;
    for (int i = 0; i + 1 < count; ++i) inside.push_back(LineDifference(s, i, i + 1, rows));
    std::sort(inside.begin(), inside.end());
    // With 256 columns there are 255 inner steps and the index is 229, so about a tenth of them
    // may be sharper than this value.
    const double typical = inside[inside.size() * 9 / 10];
    const double seam = LineDifference(s, count - 1, 0, rows);
    // The floor of 1.0 matters for nearly flat pictures: with a typical step of 0.2 the limit
    // would otherwise be 0.3, and a trace of noise at the edge would fail. With a typical step of
    // 4 the limit is 6.
    if (seam <= std::max(1.5 * typical, 1.0)) return "";
    return std::string("the ") + (rows ? "bottom and top rows" : "right and left columns") +
           " differ by " + std::to_string(seam) + " where 90% of neighbouring lines differ by " +
           "at most " + std::to_string(typical);
}

bool FullyOpaque(cairo_surface_t* s) {
    for (int y = 0; y < cairo_image_surface_get_height(s); ++y) {
        for (int x = 0; x < cairo_image_surface_get_width(s); ++x) {
            if (PixelAt(s, x, y).A != 255) return false;
        }
    }
    return true;
}

// The size is taken from a alone, so b must be at least as wide and high. A difference of 12 in
// one channel at every pixel gives 3.0.
double MeanDifference(cairo_surface_t* a, cairo_surface_t* b) {
    double sum = 0.0;
    const int w = cairo_image_surface_get_width(a);
    const int h = cairo_image_surface_get_height(a);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Pixel p = PixelAt(a, x, y);
            const Pixel q = PixelAt(b, x, y);
            sum += std::abs(p.R - q.R) + std::abs(p.G - q.G) + std::abs(p.B - q.B) +
                   std::abs(p.A - q.A);
        }
    }
    return sum / (4.0 * w * h);
}

std::string ReadText(const std::string& path) {
    std::ifstream in(AssetDir() / path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(Pictures, ManifestListsEveryPictureTheGameLoadsByName) {
    for (const char* style : STYLES) {
        for (const char* picture : {"Land", "WalkingEnemy", "Background"}) {
            const std::string path = std::string("Images/LevelStyle/") + style + "/" + picture;
            EXPECT_TRUE(TheManifest().HasPicture(path)) << path;
        }
    }
    for (const char* goal : GOALS) {
        EXPECT_TRUE(TheManifest().HasPicture(std::string("Images/Goals/") + goal)) << goal;
    }
}

TEST(Pictures, EveryListedPictureExistsWithItsSizeFramesAndSidecar) {
    // Guards the loop below, which would pass without checking anything if the manifest came back
    // empty.
    ASSERT_GT(TheManifest().Pictures.size(), 70u);
    for (const ManifestPicture& p : TheManifest().Pictures) {
        SCOPED_TRACE(p.Path);
        const Surface surface = LoadPicture(p.Path);
        ASSERT_NE(surface, nullptr) << "cannot read " << p.Path << ".png";
        const int w = cairo_image_surface_get_width(surface.get());
        const int h = cairo_image_surface_get_height(surface.get());
        EXPECT_EQ(w, p.Width);
        EXPECT_EQ(h, p.Height);
        EXPECT_GE(h, 32);
        EXPECT_LE(w, 2048);
        // An ASSERT, because the frame count divides the width just below; a zero must end the
        // test here.
        ASSERT_GE(p.Frames, 1);
        EXPECT_EQ(w % p.Frames, 0);
        // Not blank: a good share of every frame is drawn.
        const int frameWidth = w / p.Frames;
        for (int f = 0; f < p.Frames; ++f) {
            int drawn = 0;
            for (int y = 0; y < h; ++y) {
                for (int x = f * frameWidth; x < (f + 1) * frameWidth; ++x) {
                    drawn += PixelAt(surface.get(), x, y).A > 128 ? 1 : 0;
                }
            }
            EXPECT_GT(drawn, frameWidth * h / 10) << "frame " << f << " is nearly empty";
        }
        // A sidecar is expected exactly when something departs from one frame with a centred
        // pivot, and a needless one fails as well as a missing one. Comparing the doubles directly
        // works because 0.5 has an exact binary form.
        const bool needsSidecar = p.Frames > 1 || p.PivotX != 0.5 || p.PivotY != 0.5;
        const bool hasSidecar = std::filesystem::exists(AssetDir() / (p.Path + ".json"));
        EXPECT_EQ(hasSidecar, needsSidecar);
        if (hasSidecar) {
            const auto layout = Engine::FromJson<Engine::SpriteSheetLayout>(
                ReadText(p.Path + ".json"), p.Path + ".json");
            EXPECT_EQ(layout.Frames, p.Frames);
            EXPECT_FLOAT_EQ(layout.PivotX, static_cast<float>(p.PivotX));
            EXPECT_FLOAT_EQ(layout.PivotY, static_cast<float>(p.PivotY));
        }
    }
}

TEST(Pictures, TilesAreOpaqueAndSeamless) {
    struct Tile {
        std::string Path;
        bool Vertically;  // also tiles top to bottom
    };
    std::vector<Tile> tiles = {{"Images/Pieces/Fill", true},
                               {"Images/Pieces/SideWall", true},
                               {"Images/Pieces/BackWall", true},
                               {"Images/Pieces/Grass", false}};
    for (int i = 0; i < 4; ++i)
        tiles.push_back({"Images/Backdrops/Strip" + std::to_string(i), false});
    for (const char* style : STYLES) {
        tiles.push_back({std::string("Images/LevelStyle/") + style + "/Land", true});
        tiles.push_back({std::string("Images/LevelStyle/") + style + "/Background", false});
        tiles.push_back({std::string("Images/LevelStyle/") + style + "/Sky", false});
    }
    for (const Tile& tile : tiles) {
        const Surface surface = LoadPicture(tile.Path);
        ASSERT_NE(surface, nullptr) << tile.Path;
        EXPECT_TRUE(FullyOpaque(surface.get())) << tile.Path << " has see-through pixels";
        // The problem text is compared with the empty string, so a failure prints which edges
        // differ and by how much.
        EXPECT_EQ(SeamProblem(surface.get(), false), "") << tile.Path;
        if (tile.Vertically) {
            EXPECT_EQ(SeamProblem(surface.get(), true), "") << tile.Path;
        }
    }
}

TEST(Pictures, SeamCheckRejectsAPictureThatDoesNotTile) {
    // Half of a backdrop, cut out of its middle, does not tile: the check must say so.
    const Surface source = LoadPicture("Images/LevelStyle/Town/Background");
    ASSERT_NE(source, nullptr);
    const int w = cairo_image_surface_get_width(source.get());
    const int h = cairo_image_surface_get_height(source.get());
    Surface cut(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w / 2, h), cairo_surface_destroy);
    cairo_t* cr = cairo_create(cut.get());
    // The shift puts column w/5 of the source at column 0 of the cut, which then shows the source
    // from 0.2 to 0.7 of its width: columns 200 to 699 of 1000.
    cairo_set_source_surface(cr, source.get(), -w / 5.0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(cut.get());
    EXPECT_NE(SeamProblem(cut.get(), false), "");
}

TEST(Pictures, EachStyleHasItsOwnLookAndGoalsAreToldApart) {
    // A failed ASSERT in the lambda leaves only the lambda, so the remaining groups are still
    // compared.
    auto expectDistinct = [](const std::vector<std::string>& paths, double least) {
        std::vector<Surface> pictures;
        for (const std::string& path : paths) {
            pictures.push_back(LoadPicture(path));
            ASSERT_NE(pictures.back(), nullptr) << path;
        }
        // Compares each unordered pair once: 21 pairs for seven styles, 45 for ten goals.
        for (std::size_t i = 0; i < paths.size(); ++i) {
            for (std::size_t j = i + 1; j < paths.size(); ++j) {
                EXPECT_GT(MeanDifference(pictures[i].get(), pictures[j].get()), least)
                    << paths[i] << " and " << paths[j] << " look alike";
            }
        }
    };
    for (const char* picture : {"Land", "Background", "WalkingEnemy"}) {
        std::vector<std::string> paths;
        for (const char* style : STYLES) {
            paths.push_back(std::string("Images/LevelStyle/") + style + "/" + picture);
        }
        expectDistinct(paths, 3.0);
    }
    std::vector<std::string> goals;
    for (const char* goal : GOALS) goals.push_back(std::string("Images/Goals/") + goal);
    expectDistinct(goals, 8.0);
}

TEST(Pictures, FontsAreCopiedBesideThePictures) {
    for (const char* font : {"Fonts/Main.ttf", "Fonts/Regular.ttf"}) {
        const std::vector<unsigned char> bytes = ReadBytes(AssetDir() / font);
        // Also makes sure that there are four bytes for the range taken below.
        ASSERT_GT(bytes.size(), 10000u) << font;
        // TrueType fonts start with the version 1.0 tag.
        EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 4),
                  (std::vector<unsigned char>{0, 1, 0, 0}))
            << font;
    }
}
