/*
 * Draws symbols as vector paths on a cairo context that the caller supplies. Paint moves and
 * scales the context so that Shape can lay out any glyph in fixed units, then strokes the path in
 * ink and fills it white on top. PaintOffBar and PaintPadlock skip that box and work out their own
 * pixel positions from the centre and size. PaintOffBar is meant to go over a glyph that is
 * already painted.
 */
#include "glyphs.h"

#include <cmath>
#include <numbers>

#include "draw.h"
#include "palette.h"

namespace AssetGen::Glyphs {

namespace {

using Draw::SetColor;

// Paths in a box of 100 units centred on the origin.
void Shape(cairo_t* cr, Glyph glyph) {
    // Cases only lay out the path, with y growing downward, and leave the colouring to Paint, so
    // one glyph may consist of several outlines. Each array holds x, y pairs, and the count given
    // to Polygon must be half its length: 14 numbers make 7 points.
    switch (glyph) {
        case Glyph::ArrowLeft: {
            const double arrow[] = {-36, 0, 4, -34, 4, -14, 34, -14, 34, 14, 4, 14, 4, 34};
            Draw::Polygon(cr, arrow, 7);
            return;
        }
        case Glyph::ArrowRight: {
            const double arrow[] = {36, 0, -4, -34, -4, -14, -34, -14, -34, 14, -4, 14, -4, 34};
            Draw::Polygon(cr, arrow, 7);
            return;
        }
        case Glyph::ArrowUp: {
            const double arrow[] = {0, -36, 34, 4, 14, 4, 14, 34, -14, 34, -14, 4, -34, 4};
            Draw::Polygon(cr, arrow, 7);
            return;
        }
        case Glyph::Pause:
            Draw::RoundedRect(cr, -26, -32, 18, 64, 5);
            Draw::RoundedRect(cr, 8, -32, 18, 64, 5);
            return;
        case Glyph::Pencil: {
            // Lying from the lower left (the point) to the upper right (the end).
            const double pencil[] = {-36, 36, -28, 12, 16, -32, 32, -16, -12, 28};
            Draw::Polygon(cr, pencil, 5);
            const double end[] = {20, -36, 26, -42, 42, -26, 36, -20};
            Draw::Polygon(cr, end, 4);
            return;
        }
        case Glyph::Play: {
            const double play[] = {-22, -34, 34, 0, -22, 34};
            Draw::Polygon(cr, play, 3);
            return;
        }
        case Glyph::Cross: {
            // Runs once around the whole X, with the inner corners at 10 units from the centre, so
            // no arms overlap.
            const double cross[] = {-24, -34, 0, -10, 24,  -34, 34,  -24, 10,  0, 34,  24,
                                    24,  34,  0, 10,  -24, 34,  -34, 24,  -10, 0, -34, -24};
            Draw::Polygon(cr, cross, 12);
            return;
        }
        case Glyph::SkipNext: {
            // The first triangle's tip at x = 2 passes the second's left edge at x = -2. Both wind
            // the same way, so the overlap is filled rather than cut out.
            const double first[] = {-36, -30, 2, 0, -36, 30};
            const double second[] = {-2, -30, 36, 0, -2, 30};
            Draw::Polygon(cr, first, 3);
            Draw::Polygon(cr, second, 3);
            return;
        }
        case Glyph::ChevronLeft: {
            const double chevron[] = {-26, 0, 10, -36, 26, -20, 6, 0, 26, 20, 10, 36};
            Draw::Polygon(cr, chevron, 6);
            return;
        }
        case Glyph::ChevronRight: {
            const double chevron[] = {26, 0, -10, -36, -26, -20, -6, 0, -26, 20, -10, 36};
            Draw::Polygon(cr, chevron, 6);
            return;
        }
        case Glyph::Star: Draw::Star(cr, 0, 4, 40, 17, 5); return;
        case Glyph::Note: {
            Draw::Ellipse(cr, -16, 22, 13, 10);
            Draw::Ellipse(cr, 20, 14, 13, 10);
            // Both stems and the slanted beam in one outline. The stems end inside the note heads,
            // and those overlaps stay filled only while all three outlines wind the same way.
            const double beam[] = {-6, 22, -6, -28, 30, -36, 30, 14,
                                   24, 14, 24, -22, 0,  -16, 0,  22};
            Draw::Polygon(cr, beam, 8);
            return;
        }
        case Glyph::Speaker: {
            const double speaker[] = {-34, -12, -16, -12, 4, -32, 4, 32, -16, 12, -34, 12};
            Draw::Polygon(cr, speaker, 6);
            // Without a new sub-path, cairo_arc would draw a line from the current point to the
            // start of the arc. Each sound wave is an outer arc and an inner arc run backwards,
            // closed into a band 8 units thick (22 - 14, then 36 - 28).
            cairo_new_sub_path(cr);
            cairo_arc(cr, 6, 0, 22, -0.3 * std::numbers::pi, 0.3 * std::numbers::pi);
            cairo_arc_negative(cr, 6, 0, 14, 0.3 * std::numbers::pi, -0.3 * std::numbers::pi);
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 6, 0, 36, -0.3 * std::numbers::pi, 0.3 * std::numbers::pi);
            cairo_arc_negative(cr, 6, 0, 28, 0.3 * std::numbers::pi, -0.3 * std::numbers::pi);
            cairo_close_path(cr);
            return;
        }
        case Glyph::Clock: Draw::Ellipse(cr, 0, 0, 38, 38); return;
        case Glyph::Gear: {
            // Eight teeth around a wheel, with a hole wound the other way.
            constexpr int TEETH = 8;
            double wheel[TEETH * 4 * 2];
            for (int i = 0; i < TEETH * 4; ++i) {
                // Points are 11.25 degrees apart, two on the rim and then two in the gap. The half
                // step centres the first tooth on angle 0: points 0 and 1 lie at -5.6 and 5.6
                // degrees with radius 40, points 2 and 3 at 16.9 and 28.1 with radius 28.
                const double angle = (i - 0.5) * std::numbers::pi / (TEETH * 2);
                const double radius = (i % 4 < 2) ? 40 : 28;
                wheel[2 * i] = radius * std::cos(angle);
                wheel[2 * i + 1] = radius * std::sin(angle);
            }
            Draw::Polygon(cr, wheel, TEETH * 4);
            cairo_new_sub_path(cr);
            // The wheel runs through increasing angles and this circle through decreasing ones, so
            // the winding count inside it is zero and the fill leaves a hole.
            cairo_arc_negative(cr, 0, 0, 13, 2 * std::numbers::pi, 0);
            cairo_close_path(cr);
            return;
        }
        case Glyph::Restart: {
            // A ring open at the top, its upper end an arrowhead turning back over the gap.
            const double start = -0.35 * std::numbers::pi, end = 1.3 * std::numbers::pi;
            // The ring runs from -63 to 234 degrees, which leaves a gap of 63 degrees around the
            // top. The arrowhead's base lies along the ray at -63 degrees from radius 9 to 42,
            // wider than the ring's 18 to 32, and its tip points left into the gap.
            cairo_arc(cr, 0, 0, 32, start, end);
            cairo_arc_negative(cr, 0, 0, 18, end, start);
            cairo_close_path(cr);
            const double head[] = {4, -8, 19, -38, -8, -31};
            Draw::Polygon(cr, head, 3);
            return;
        }
    }
}

}  // namespace

void Paint(cairo_t* cr, Glyph glyph, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The line widths below scale too: at size 64 the 12 unit stroke is about 7.7 pixels wide.
    cairo_scale(cr, size / 100.0, size / 100.0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    Shape(cr, glyph);
    // cairo_stroke consumes the path, so a copy is kept for the fill. Filling last covers the
    // inner half of the stroke and leaves 6 units of ink outside the shape.
    cairo_path_t* path = cairo_copy_path(cr);
    SetColor(cr, Palette::INK);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    SetColor(cr, Palette::WHITE);
    cairo_fill(cr);
    // The hands are open lines, so they cannot be part of the filled shape and are stroked over
    // the white disc.
    if (glyph == Glyph::Clock) {
        cairo_move_to(cr, 0, -26);
        cairo_line_to(cr, 0, 0);
        cairo_line_to(cr, 18, 10);
        SetColor(cr, Palette::INK);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void PaintOffBar(cairo_t* cr, double cx, double cy, double size) {
    // The bar rises from lower left to upper right. At size 76 its ends lie about 32 pixels from
    // the centre along each axis.
    const double half = size * 0.42;
    const double bar[] = {cx - half, cy + half, cx + half, cy - half};
    Draw::Limb(cr, bar, 2, size * 0.12, Palette::RED, size * 0.05);
}

void PaintPadlock(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 100.0;
    // Stroking consumes the path, so the shackle is laid out anew for each of its two strokes.
    // cairo_arc joins the starting point to the arc, which forms the left leg, and the last line
    // forms the right one.
    auto shackle = [&] {
        cairo_move_to(cr, cx - 22 * s, cy);
        cairo_arc(cr, cx, cy - 14 * s, 22 * s, std::numbers::pi, 2 * std::numbers::pi);
        cairo_line_to(cr, cx + 22 * s, cy);
    };
    shackle();
    SetColor(cr, Palette::INK);
    // Ink 17 units wide under steel 10 units wide leaves an edge of 3.5 units on either side.
    cairo_set_line_width(cr, 17 * s);
    cairo_stroke(cr);
    shackle();
    SetColor(cr, Palette::STEEL);
    cairo_set_line_width(cr, 10 * s);
    cairo_stroke(cr);
    // Drawn after the shackle so that the body, whose top is 6 units above the centre, hides the
    // ends of the legs.
    Draw::RoundedRect(cr, cx - 34 * s, cy - 6 * s, 68 * s, 50 * s, 10 * s);
    Draw::Shaded(cr, Palette::GOLD, 4 * s);
    Draw::Ellipse(cr, cx, cy + 14 * s, 6 * s, 7 * s);
    Draw::Flat(cr, Palette::INK, 0.0);
    // The slot starts at 16, above the round hole's lower end at 21, so the two join into one
    // keyhole.
    cairo_rectangle(cr, cx - 2.5 * s, cy + 16 * s, 5 * s, 14 * s);
    Draw::Flat(cr, Palette::INK, 0.0);
}

}  // namespace AssetGen::Glyphs
