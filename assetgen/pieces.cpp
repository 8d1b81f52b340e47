/*
 * Draws the pictures of the level pieces with cairo and hands them to an asset sink under fixed
 * path names. The helpers paint from back to front, so later shapes hide the joins of earlier
 * ones. The coin and the flag are strips whose frames step one angle through a full turn. The
 * coin's face and the heart are painted by shared functions, so the level pictures and the
 * interface icons stay alike. Coordinates are written out for a 64-pixel cell, so changing CELL
 * alone would not rescale the drawings.
 */
#include <cmath>
#include <numbers>

#include "backgrounds.h"
#include "draw.h"
#include "faces.h"
#include "families.h"
#include "land_tiles.h"
#include "palette.h"
#include "pieces.h"

namespace AssetGen {

namespace {

using Draw::SetColor;
constexpr double OUTLINE = 2.5;
constexpr double TAU = 2.0 * std::numbers::pi;
constexpr double C = CELL / 2.0;
constexpr int COIN_FRAMES = 8;
constexpr int COIN_SIZE = 48;
constexpr int FLAG_FRAMES = 6;

// The looks of the tiles that reuse the ground patterns of the styles.
StyleLook TileLook(LandPattern pattern, Color ground, Color dark, Color light) {
    // Copying the first style supplies the fields that are not set below, so Styles() must hold at
    // least one entry.
    StyleLook look = Styles()[0];
    look.Name = "tile";
    look.Land = pattern;
    look.Ground = ground;
    look.GroundDark = dark;
    look.GroundLight = light;
    return look;
}

// These looks are built by calls at namespace scope, so Styles() has to work during static
// initialization, before main runs.
const StyleLook FILL = TileLook(LandPattern::Soil, Hex(0x8A5632), Hex(0x6A3E22), Hex(0xAE7A4C));
const StyleLook SIDE_WALL =
    TileLook(LandPattern::Cobbles, Hex(0x8E8AA0), Hex(0x5E5A70), Hex(0xB4B0C4));
const StyleLook BACK_WALL =
    TileLook(LandPattern::Cobbles, Hex(0x5E4E62), Hex(0x46384A), Hex(0x76647A));

// The grass is painted over a finished fill tile, so the soil under the turf matches the blocks
// below it.
Canvas GrassBlock() {
    Canvas canvas = DrawLand(FILL);
    cairo_t* cr = canvas.Cr();
    // A turf band whose lower edge scallops in whole waves across the tile.
    cairo_move_to(cr, -1, 0);
    // With two waves per CELL the edge is at y = 19 at both x = 0 and x = CELL and at y = 13 at x
    // = CELL / 4, so neighbouring tiles join without a step.
    for (int x = 0; x <= CELL; x += 2) cairo_line_to(cr, x, 16 + 3 * std::cos(TAU * 2 * x / CELL));
    cairo_line_to(cr, CELL + 1, 0);
    cairo_close_path(cr);
    Draw::Gradient(cr, Lighter(Palette::GRASS, 0.15), Darker(Palette::GRASS, 0.1));
    // Only the lower edge is traced again, so no dark line runs down the tile's sides. This relies
    // on the gradient leaving no path behind: cairo then treats the first line_to as a move_to.
    for (int x = 0; x <= CELL; x += 2) cairo_line_to(cr, x, 16 + 3 * std::cos(TAU * 2 * x / CELL));
    SetColor(cr, Darker(Palette::GRASS, 0.4));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        const double x = 4 + i * 8;
        Wrapped(cr, CELL, 0, [&] {
            cairo_move_to(cr, x - 2, 8);
            // The remainder varies the tips between y = 3, 4 and 5, so the blades do not form an
            // even row.
            cairo_line_to(cr, x, 3 + (i % 3));
            cairo_line_to(cr, x + 2, 8);
            SetColor(cr, Lighter(Palette::GRASS, 0.35));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        });
    }
    return canvas;
}

Canvas Spikes() {
    Canvas canvas(CELL, CELL);
    cairo_t* cr = canvas.Cr();
    for (int i = 0; i < 3; ++i) {
        // Centres at 12, 32 and 52 with a half width of 10 make the bases run 2 to 22, 22 to 42
        // and 42 to 62, so they just touch.
        const double x = 12 + i * 20;
        const double spike[] = {x - 10, 58, x, 18, x + 10, 58};
        Draw::Polygon(cr, spike, 3);
        Draw::Shaded(cr, Palette::STEEL, OUTLINE);
        const double edge[] = {x - 1, 24, x + 6, 56, x + 1, 56};
        Draw::Polygon(cr, edge, 3);
        SetColor(cr, WithAlpha(Darker(Palette::STEEL, 0.3), 0.6));
        cairo_fill(cr);
    }
    // The base plate comes last because it starts at y = 54 and covers the spikes' lower edges at
    // y = 58.
    Draw::RoundedRect(cr, 1, 54, 62, 9, 3);
    Draw::Shaded(cr, Hex(0x6E7080), OUTLINE);
    return canvas;
}

// Paints one coin of radius r centred on (cx, cy): first the dark rim, then the gold face over it,
// then the engraving and the shine. The face is squeezed sideways by |turn|, but not below 0.12,
// so that an edge-on coin is still a visible sliver: with r = 18 its half width is 2.16.
void CoinFace(cairo_t* cr, double cx, double cy, double r, double turn) {
    // turn: cosine of the spin angle; the coin's edge shows as it turns away.
    const double width = std::max(0.12, std::abs(turn));
    // The rim is 2.5 wider than the face on each side and slides by up to 1.8 as the coin narrows.
    // The sign of turn picks the side, so the two halves of the spin differ.
    Draw::Ellipse(cr, cx + (turn >= 0 ? 1.8 : -1.8) * (1 - width), cy, r * width + 2.5, r);
    Draw::Flat(cr, Palette::GOLD_DARK, OUTLINE);
    Draw::Ellipse(cr, cx, cy, r * width, r);
    Draw::Ball(cr, cx, cy, r * width, r, Palette::GOLD, OUTLINE);
    // Of the eight frames, those at a quarter and three quarters of the turn have a width of 0.12
    // and stay plain; the narrowest others have about 0.71.
    if (width > 0.35) {
        Draw::Ellipse(cr, cx, cy, r * width * 0.68, r * 0.68);
        SetColor(cr, Palette::GOLD_DARK);
        cairo_set_line_width(cr, 2.0);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // Cairo transforms points as they are added, so the star keeps its squeezed shape after
        // the restore below and is filled with the normal matrix.
        cairo_scale(cr, width, 1.0);
        Draw::Star(cr, 0, 1, r * 0.42, r * 0.18, 5);
        cairo_restore(cr);
        SetColor(cr, Lighter(Palette::GOLD, 0.45));
        cairo_fill(cr);
    }
    Draw::Shine(cr, cx - r * width * 0.35, cy - r * 0.45, r * width * 0.25, r * 0.15, 0.7);
}

Canvas Coin() {
    // The angle is frame / 8 of a turn, so the last frame stops one step short of the first and
    // the loop shows no doubled picture.
    return DrawStrip(COIN_FRAMES, COIN_SIZE, COIN_SIZE, [](cairo_t* cr, int frame) {
        CoinFace(cr, COIN_SIZE / 2.0, COIN_SIZE / 2.0, 18, std::cos(TAU * frame / COIN_FRAMES));
    });
}

Canvas Treasure() {
    Canvas canvas(CELL, CELL);
    cairo_t* cr = canvas.Cr();
    Draw::GroundShadow(cr, C, 59, 26, 3.5);
    Draw::RoundedRect(cr, 7, 28, 50, 29, 4);
    Draw::Shaded(cr, Palette::WOOD, OUTLINE);
    cairo_move_to(cr, 7, 30);
    cairo_curve_to(cr, 7, 8, 57, 8, 57, 30);
    cairo_close_path(cr);
    Draw::Shaded(cr, Lighter(Palette::WOOD, 0.08), OUTLINE);
    for (double x : {15.0, 45.0}) {
        cairo_rectangle(cr, x, 13, 5, 44);
        Draw::Shaded(cr, Palette::GOLD, 2.0);
    }
    // The dark strip covers the seam between lid and box, and the lock plate then goes over the
    // strip.
    cairo_rectangle(cr, 7, 28, 50, 4);
    Draw::Flat(cr, Palette::GOLD_DARK, 2.0);
    Draw::RoundedRect(cr, 26, 27, 12, 14, 3);
    Draw::Shaded(cr, Palette::GOLD, 2.0);
    Draw::Ellipse(cr, C, 33, 2, 2.5);
    Draw::Flat(cr, Palette::INK, 0.0);
    Draw::Star(cr, 52, 12, 6, 2, 4);
    SetColor(cr, Palette::WHITE);
    cairo_fill(cr);
    return canvas;
}

// Adds a closed heart to the path without painting it. It runs from the lower tip at cy + 20 * s
// up the left side to the notch at cy - 10 * s and back down the mirrored right side.
void HeartPath(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx, cy + 20 * s);
    cairo_curve_to(cr, cx - 30 * s, cy, cx - 18 * s, cy - 22 * s, cx, cy - 10 * s);
    cairo_curve_to(cr, cx + 18 * s, cy - 22 * s, cx + 30 * s, cy, cx, cy + 20 * s);
    cairo_close_path(cr);
}

Canvas ExtraLife() {
    Canvas canvas(CELL, CELL);
    cairo_t* cr = canvas.Cr();
    Draw::Glow(cr, C, 32, 30, Hex(0xFF8CA8, 0.45));
    PaintHeart(cr, C, 33, 1.0);
    Draw::Text(cr, "+1", C, 40, 13, Palette::WHITE, 1.5);
    return canvas;
}

Canvas GoalFlag() {
    return DrawStrip(FLAG_FRAMES, CELL, 2 * CELL, [](cairo_t* cr, int frame) {
        const double phase = TAU * frame / FLAG_FRAMES;
        const double poleX = 18;
        // u runs from 0 at the pole to 1 at the free end. The swing grows with u, so the cloth
        // stays fixed at the pole and moves by up to 4 pixels at its end; subtracting u * 4.5 from
        // the phase makes the ripple travel outwards.
        auto wave = [&](double u) { return 4.0 * u * std::sin(phase - u * 4.5); };
        cairo_move_to(cr, poleX, 14);
        // The top edge runs outwards and the bottom edge back, both with the same wave, so the
        // cloth keeps its height of 32 pixels everywhere.
        for (int i = 0; i <= 10; ++i) cairo_line_to(cr, poleX + i * 4.0, 14 + wave(i / 10.0));
        for (int i = 10; i >= 0; --i) cairo_line_to(cr, poleX + i * 4.0, 46 + wave(i / 10.0));
        cairo_close_path(cr);
        Draw::Shaded(cr, Palette::GREEN, OUTLINE);
        cairo_save(cr);
        // The star rides on the wave at the middle of the cloth, where it moves by at most 2
        // pixels.
        cairo_translate(cr, poleX + 20, 30 + wave(0.5));
        Draw::Star(cr, 0, 0, 9, 4, 5);
        cairo_restore(cr);
        Draw::Flat(cr, Palette::GOLD, 1.8);
        // The pole is painted after the cloth to hide its straight inner edge.
        cairo_rectangle(cr, poleX - 3, 8, 6, 112);
        Draw::Shaded(cr, Hex(0xE6E2EE), OUTLINE);
        Draw::Ball(cr, poleX, 8, 5.5, 5.5, Palette::GOLD, OUTLINE);
        Draw::RoundedRect(cr, poleX - 11, 118, 22, 9, 3);
        Draw::Shaded(cr, Hex(0x8E8AA0), OUTLINE);
    });
}

Canvas Sign() {
    Canvas canvas(CELL, CELL);
    cairo_t* cr = canvas.Cr();
    Draw::GroundShadow(cr, C, 61, 12, 2.5);
    cairo_rectangle(cr, C - 4, 30, 8, 31);
    Draw::Shaded(cr, Darker(Palette::WOOD, 0.15), OUTLINE);
    // The board overlaps the top of the post, which starts at y = 30 while the board reaches down
    // to 38.
    Draw::RoundedRect(cr, 4, 6, 56, 32, 5);
    Draw::Shaded(cr, Palette::WOOD, OUTLINE);
    for (double y : {16.0, 27.0}) {
        cairo_move_to(cr, 8, y);
        cairo_line_to(cr, 56, y);
    }
    SetColor(cr, WithAlpha(Darker(Palette::WOOD, 0.35), 0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    Draw::Text(cr, "!", C, 32, 22, Palette::CREAM, 1.8);
    return canvas;
}

}  // namespace

Canvas DrawCoinIcon(int size) {
    Canvas canvas(size, size);
    // The face is laid out on the 48-pixel grid of the strip and scaled, outlines included: size
    // 24 gives a factor of 0.5 and a radius of 9. The size must be positive, since a zero scale
    // puts the cairo context into an error state.
    cairo_scale(canvas.Cr(), size / static_cast<double>(COIN_SIZE),
                size / static_cast<double>(COIN_SIZE));
    CoinFace(canvas.Cr(), COIN_SIZE / 2.0, COIN_SIZE / 2.0, 18, 1.0);
    return canvas;
}

// The scale multiplies the shape's coordinates but not OUTLINE, so a small heart keeps the full
// line width.
void PaintHeart(cairo_t* cr, double cx, double cy, double scale) {
    HeartPath(cr, cx, cy, scale);
    Draw::Shaded(cr, Hex(0xFF4D6D), OUTLINE);
    Draw::Shine(cr, cx - 9 * scale, cy - 9 * scale, 5 * scale, 3.5 * scale, 0.6);
}

Canvas DrawTreasureIcon() { return Treasure(); }

// Animated pictures must pass the same frame count here as their strips were drawn with. The
// flag's pivot, 0.2 of the way up a 128-pixel picture, is 25.6 pixels above its bottom edge.
void AddPieces(AssetSink& sink) {
    sink.AddPicture("Images/Pieces/Grass", GrassBlock(),
                    "grass-topped ground block, tiles horizontally");
    sink.AddPicture("Images/Pieces/Fill", DrawLand(FILL), "fill block below the ground, seamless");
    sink.AddPicture("Images/Pieces/Spikes", Spikes(), "spike hazard standing on the cell floor");
    sink.AddPicture("Images/Pieces/Coin", Coin(), "coin spinning", COIN_FRAMES);
    sink.AddPicture("Images/Pieces/Treasure", Treasure(), "treasure chest");
    sink.AddPicture("Images/Pieces/ExtraLife", ExtraLife(), "extra life heart");
    // The pole's foot sits 0.512 units below the pivot: on the floor of the cell the flag is
    // placed in, 0.128 below the cell centre.
    sink.AddPicture("Images/Pieces/GoalFlag", GoalFlag(), "goal flag waving", FLAG_FRAMES,
                    {0.5, 0.2});
    sink.AddPicture("Images/Pieces/Sign", Sign(), "sign board on a post");
    sink.AddPicture("Images/Pieces/SideWall", DrawLand(SIDE_WALL),
                    "side wall closing the level, seamless");
    sink.AddPicture("Images/Pieces/BackWall", DrawLand(BACK_WALL),
                    "back wall behind the level, seamless");
    sink.AddPicture("Images/Pieces/EnemyWalk", DrawEnemyWalk(), "walking enemy walk cycle",
                    ENEMY_WALK_FRAMES);
    sink.AddPicture("Images/Pieces/EnemyDefeated", DrawEnemyDefeated(), "walking enemy flattened");
    for (int i = 0; i < STRIP_BACKDROP_COUNT; ++i) {
        sink.AddPicture("Images/Backdrops/Strip" + std::to_string(i), DrawStripBackdrop(i),
                        "backdrop of the horizontal strip, style index " + std::to_string(i) +
                            ", tiles horizontally");
    }
}

}  // namespace AssetGen
