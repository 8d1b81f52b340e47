/*
 * Draws a round face on two feet, either walking or flattened, at fixed pixel positions in one
 * cell. A single painter serves both the walk strip and the style pictures: the caller passes a
 * tint, a hat and a phase, and everything that moves is worked out from the phase. The small
 * helpers paint one feature each around a centre handed to them, so the face and hat rise and fall
 * with the body. Layers go from back to front, from the ground shadow up to the hat.
 */
#include "faces.h"

#include <cmath>
#include <numbers>

#include "draw.h"
#include "land_tiles.h"
#include "palette.h"

namespace AssetGen {

namespace {

using Draw::SetColor;
constexpr double OUTLINE = 2.5;
constexpr double CX = 32.0;
constexpr double CY = 33.0;
constexpr double R = 21.0;

void Foot(cairo_t* cr, double x, double y) {
    Draw::Ellipse(cr, x, y, 8.5, 5.0);
    Draw::Shaded(cr, Palette::FEET_ORANGE, OUTLINE);
}

// The pupils sit 1.8 right of the middle of each eye, so the face looks the way it walks.
void Eyes(cairo_t* cr, double cx, double cy) {
    for (double dx : {-7.5, 6.5}) {
        Draw::Ellipse(cr, cx + dx, cy - 4, 5.2, 6.2);
        Draw::Flat(cr, Palette::WHITE, 2.0);
        Draw::Ellipse(cr, cx + dx + 1.8, cy - 3.2, 2.6, 3.4);
        SetColor(cr, Palette::INK);
        cairo_fill(cr);
        Draw::Ellipse(cr, cx + dx + 2.6, cy - 4.6, 0.9, 0.9);
        SetColor(cr, Palette::WHITE);
        cairo_fill(cr);
    }
    // Cheeky brows, lower on the inside.
    const double brows[][4] = {{-12, -13, -3, -10.5}, {2, -10.5, 11, -13}};
    for (const auto& b : brows) {
        cairo_move_to(cr, cx + b[0], cy + b[1]);
        cairo_line_to(cr, cx + b[2], cy + b[3]);
    }
    SetColor(cr, Palette::INK);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
}

void Mouth(cairo_t* cr, double cx, double cy) {
    cairo_move_to(cr, cx - 8, cy + 6);
    // The curve sags below its two ends and closing it draws the straight upper lip, which makes
    // an open grin. The tooth hangs just below that lip.
    cairo_curve_to(cr, cx - 4, cy + 13, cx + 6, cy + 13, cx + 10, cy + 5);
    cairo_close_path(cr);
    Draw::Flat(cr, Hex(0x8A2A3A), 2.0);
    const double tooth[] = {cx - 3, cy + 7, cx + 2, cy + 7, cx - 0.5, cy + 10};
    Draw::Polygon(cr, tooth, 3);
    SetColor(cr, Palette::WHITE);
    cairo_fill(cr);
    Draw::Ellipse(cr, cx - 14, cy + 4, 3.5, 2.2);
    Draw::Ellipse(cr, cx + 15, cy + 3, 3.5, 2.2);
    SetColor(cr, Palette::BLUSH);
    cairo_fill(cr);
}

void Shades(cairo_t* cr, double cx, double cy) {
    // The lenses cover cx - 14 to cx - 1 and cx + 0.5 to cx + 13.5; the short bridge afterwards
    // closes the gap between them.
    for (double dx : {-7.5, 7.0}) {
        Draw::RoundedRect(cr, cx + dx - 6.5, cy - 9, 13, 9, 4);
        Draw::Flat(cr, Hex(0x1E1A2A), 2.0);
        Draw::Shine(cr, cx + dx - 2, cy - 6.5, 2.5, 1.4, 0.6);
    }
    cairo_move_to(cr, cx - 1, cy - 6);
    cairo_line_to(cr, cx + 1, cy - 6);
    SetColor(cr, Palette::INK);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// `top` is about the top of the head, and y grows downwards, so a negative offset lies above it.
// There is no default case: a headwear value without a case of its own paints nothing.
void Hat(cairo_t* cr, Headwear hat, double cx, double top) {
    switch (hat) {
        case Headwear::None:
        // Shades belong between the eyes and the mouth, so PaintWalkingEnemy paints them itself.
        case Headwear::Shades: return;
        case Headwear::Cap:
            // From pi to 2 pi the arc passes over the top, giving a dome. It peaks at top + 9 - 16
            // = top - 7, just where the button goes.
            cairo_arc(cr, cx, top + 9, 16, std::numbers::pi, 2 * std::numbers::pi);
            cairo_close_path(cr);
            Draw::Shaded(cr, Palette::RED, OUTLINE);
            Draw::RoundedRect(cr, cx + 6, top + 6, 20, 5, 2.5);
            Draw::Shaded(cr, Darker(Palette::RED, 0.15), OUTLINE);
            Draw::Ellipse(cr, cx, top - 7, 3, 2.2);
            Draw::Flat(cr, Palette::WHITE, 1.5);
            return;
        case Headwear::Leaf: {
            cairo_move_to(cr, cx, top + 2);
            cairo_curve_to(cr, cx - 1, top - 2, cx, top - 4, cx + 1, top - 5);
            SetColor(cr, Palette::INK);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            for (double side : {-1.0, 1.0}) {
                // Both leaves start and end at the stem's upper end; `side` mirrors only the part
                // in between.
                cairo_move_to(cr, cx + 1, top - 4);
                cairo_curve_to(cr, cx + side * 4, top - 11, cx + side * 11, top - 9, cx + side * 12,
                               top - 7);
                cairo_curve_to(cr, cx + side * 9, top - 2, cx + side * 4, top - 2, cx + 1, top - 4);
                Draw::Shaded(cr, Palette::GREEN, 2.0);
            }
            return;
        }
        case Headwear::Nightcap:
            cairo_move_to(cr, cx - 17, top + 8);
            cairo_curve_to(cr, cx - 14, top - 10, cx + 8, top - 16, cx + 24, top - 2);
            cairo_curve_to(cr, cx + 14, top - 6, cx + 10, top + 2, cx + 17, top + 8);
            cairo_close_path(cr);
            Draw::Shaded(cr, Hex(0x5B6FE0), OUTLINE);
            // The band goes on after the cap to cover its lower edge, which lies at top + 8 within
            // the band's top + 4 to top + 11.
            Draw::RoundedRect(cr, cx - 19, top + 4, 38, 7, 3.5);
            Draw::Shaded(cr, Palette::CREAM, OUTLINE);
            Draw::Ball(cr, cx + 25, top, 4.5, 4.5, Palette::CREAM, 2.0);
            return;
        case Headwear::SunHat:
            Draw::Ellipse(cr, cx, top + 6, 28, 6);
            Draw::Shaded(cr, Hex(0xF2D27A), OUTLINE);
            cairo_arc(cr, cx, top + 5, 13, std::numbers::pi, 2 * std::numbers::pi);
            cairo_close_path(cr);
            Draw::Shaded(cr, Hex(0xF2D27A), OUTLINE);
            // The ribbon is 26 wide, the dome's full diameter, and ends 1 pixel above the dome's
            // base.
            cairo_rectangle(cr, cx - 13, top, 26, 4);
            SetColor(cr, Palette::RED);
            cairo_fill(cr);
            return;
        case Headwear::MinerHelmet:
            cairo_arc(cr, cx, top + 10, 17, std::numbers::pi, 2 * std::numbers::pi);
            cairo_close_path(cr);
            Draw::Shaded(cr, Hex(0xF59E2F), OUTLINE);
            Draw::RoundedRect(cr, cx - 21, top + 7, 42, 5, 2.5);
            Draw::Shaded(cr, Hex(0xD9801A), OUTLINE);
            // The glow comes before the lamp, so the lamp's glass and outline stay crisp on top of
            // it.
            Draw::Glow(cr, cx + 2, top - 2, 14, Hex(0xFFF6A0, 0.7));
            Draw::Ellipse(cr, cx + 2, top - 1, 5, 4.5);
            Draw::Flat(cr, Hex(0xFFF8C8), 2.0);
            return;
    }
}

}  // namespace

// One cycle by numbers: at step 0 both feet are down at x 17 and 47; at 0.25 they are at 23 and
// 41, the back one raised 3 and the body 2.5; at 0.5 they are down again at 29 and 35; at 0.75 the
// front one is raised. Each foot is in the air while it moves right and on the ground while it
// slides back. Step 1 equals step 0, so the cycle loops.
void PaintWalkingEnemy(cairo_t* cr, Color tint, Headwear hat, double step) {
    const double phase = step * 2.0 * std::numbers::pi;
    // The absolute value makes the body rise twice per cycle, once for each foot's step.
    const double bob = -std::abs(std::sin(phase)) * 2.5;
    const double stride = std::cos(phase) * 6.0;
    const double liftBack = std::max(0.0, std::sin(phase)) * 3.0;
    const double liftFront = std::max(0.0, -std::sin(phase)) * 3.0;
    Draw::GroundShadow(cr, CX, 60, 20, 3.5);
    // The back foot is painted before the body and the front foot after it, which gives the figure
    // depth.
    Foot(cr, CX - 9 - stride, 56 - liftBack);
    Draw::Ball(cr, CX, CY + bob, R, R - 1, tint, OUTLINE);
    Draw::Shine(cr, CX - 8, CY - 11 + bob, 7, 4.5, 0.5);
    Eyes(cr, CX + 2, CY + bob);
    if (hat == Headwear::Shades) Shades(cr, CX + 2, CY + bob);
    Mouth(cr, CX + 2, CY + bob);
    Foot(cr, CX + 9 + stride, 56 - liftFront);
    Hat(cr, hat, CX, CY - R + bob);
}

Canvas DrawStyleEnemy(const StyleLook& style) {
    Canvas canvas(CELL, CELL);
    // At step 0 both feet are on the ground and the body is at rest, so it passes for standing.
    PaintWalkingEnemy(canvas.Cr(), style.EnemyTint, style.Hat, 0.0);
    return canvas;
}

Canvas DrawEnemyWalk() {
    return DrawStrip(ENEMY_WALK_FRAMES, CELL, CELL, [](cairo_t* cr, int frame) {
        PaintWalkingEnemy(cr, Palette::FACE_YELLOW, Headwear::None,
                          static_cast<double>(frame) / ENEMY_WALK_FRAMES);
    });
}

Canvas DrawEnemyDefeated() {
    Canvas canvas(CELL, CELL);
    cairo_t* cr = canvas.Cr();
    Draw::GroundShadow(cr, CX, 60, 26, 3.5);
    Draw::Ellipse(cr, CX, 52, 27, 9);
    Draw::Shaded(cr, Palette::FACE_YELLOW, OUTLINE);
    // Dizzy crossed eyes.
    for (double dx : {-9.0, 9.0}) {
        cairo_move_to(cr, CX + dx - 3.5, 47.5);
        cairo_line_to(cr, CX + dx + 3.5, 53.5);
        cairo_move_to(cr, CX + dx + 3.5, 47.5);
        cairo_line_to(cr, CX + dx - 3.5, 53.5);
    }
    SetColor(cr, Palette::INK);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
        // The stars sit at x 18, 32 and 46, with the middle one 6 higher, so they form an arch
        // over the head.
        Draw::Star(cr, CX - 14 + i * 14, 32 - (i % 2) * 6, 5, 2.2, 5);
        Draw::Flat(cr, Palette::GOLD, 1.5);
    }
    return canvas;
}

}  // namespace AssetGen
