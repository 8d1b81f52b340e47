/*
 * Paints the square ground tile of a level style. DrawLand seeds a random generator from the
 * style's name, lays down a base colour and runs the pattern helpers the style asks for. The
 * helpers place stones, specks, ripples or crystals and draw them through Wrapped with the cell
 * size, so that shapes crossing an edge fit the neighbouring tile. Random values are picked
 * outside the drawing lambdas: however often Wrapped runs one, it paints the same shape.
 */
#include "land_tiles.h"

#include "draw.h"
#include "prng.h"

namespace AssetGen {

namespace {

using Draw::SetColor;

// A raised stone: a dark underside peeking out below a lit top.
void Stone(cairo_t* cr, double x, double y, double w, double h, double r, const StyleLook& s) {
    // The underside sits 1.5 pixels lower and the top is 1 pixel shorter, so 2.5 pixels of the
    // dark colour show along the bottom. Drawn the other way round, the lit top would be hidden.
    Draw::RoundedRect(cr, x, y + 1.5, w, h, r);
    SetColor(cr, s.GroundDark);
    cairo_fill(cr);
    Draw::RoundedRect(cr, x, y, w, h - 1.0, r);
    Draw::Gradient(cr, Lighter(s.GroundLight, 0.1), s.Ground);
    Draw::Shine(cr, x + w * 0.35, y + h * 0.3, w * 0.22, h * 0.14, 0.18);
}

// `size` is the largest radius; the smallest is half of it. The specks are flattened to 0.8 of
// their width.
void Specks(cairo_t* cr, Prng& prng, int count, Color c, double size) {
    for (int i = 0; i < count; ++i) {
        const double x = prng.Uniform(0, CELL);
        const double y = prng.Uniform(0, CELL);
        const double r = prng.Uniform(size * 0.5, size);
        Wrapped(cr, CELL, CELL, [&] {
            Draw::Ellipse(cr, x, y, r, r * 0.8);
            SetColor(cr, c);
            cairo_fill(cr);
        });
    }
}

void Pebbles(cairo_t* cr, const StyleLook& s, Prng& prng, int count, double size) {
    for (int i = 0; i < count; ++i) {
        const double x = prng.Uniform(0, CELL);
        const double y = prng.Uniform(0, CELL);
        // With a size of 11 the widths run from 7.7 to 14.3. The height is taken from the width,
        // not drawn separately, so pebbles are always wider than tall, and a corner radius of half
        // the height rounds their ends fully.
        const double w = prng.Uniform(size * 0.7, size * 1.3);
        const double h = w * prng.Uniform(0.55, 0.8);
        Wrapped(cr, CELL, CELL, [&] { Stone(cr, x, y, w, h, h / 2.0, s); });
    }
}

// Four rows of 16 and two columns of 32 fill the 64-pixel cell exactly, which the seamless join
// depends on. No random values are used here.
void Cobbles(cairo_t* cr, const StyleLook& s) {
    for (int row = 0; row < 4; ++row) {
        // Odd rows move by 16, half a column, as in a brick wall. The second stone of row 1 then
        // runs from x 55 to 84, past the edge at 64, and needs Wrapped to continue on the left.
        const double shift = row % 2 == 0 ? 6.0 : 22.0;
        for (int column = 0; column < 2; ++column) {
            const double x = shift + column * 32.0;
            Wrapped(cr, CELL, CELL,
                    [&] { Stone(cr, x + 1.0, row * 16.0 + 1.0, 29.0, 13.5, 5, s); });
        }
    }
}

void Slabs(cairo_t* cr, const StyleLook& s, Prng& prng) {
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            // The offsets of 12 and 10 keep the joints away from the tile's edges, so the grid of
            // cells is harder to spot in a wide floor. The second column's slab, x 45 to 75,
            // crosses the border.
            const double x = 12.0 + column * 32.0;
            const double y = 10.0 + row * 32.0;
            Wrapped(cr, CELL, CELL, [&] { Stone(cr, x + 1.0, y + 1.0, 30.0, 29.0, 3, s); });
        }
    }
    Specks(cr, prng, 14, WithAlpha(s.GroundDark, 0.6), 1.2);
}

void Ripples(cairo_t* cr, const StyleLook& s, Prng& prng) {
    for (int i = 0; i < 7; ++i) {
        const double x = prng.Uniform(0, CELL);
        const double y = prng.Uniform(0, CELL);
        const double w = prng.Uniform(10, 18);
        Wrapped(cr, CELL, CELL, [&] {
            cairo_move_to(cr, x, y);
            // Both control points lie 3 pixels above the ends, which lifts the middle of the curve
            // by three quarters of that, 2.25 pixels.
            cairo_curve_to(cr, x + w * 0.3, y - 3, x + w * 0.7, y - 3, x + w, y);
            SetColor(cr, WithAlpha(s.GroundDark, 0.7));
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        });
    }
}

void Facets(cairo_t* cr, const StyleLook& s, Prng& prng) {
    for (int i = 0; i < 6; ++i) {
        const double x = prng.Uniform(0, CELL);
        const double y = prng.Uniform(0, CELL);
        const double r = prng.Uniform(7, 12);
        // The five corners are fixed fractions of r, so facets differ in size and place but not in
        // shape. Later ones overlap earlier ones.
        const double points[] = {x - r,       y,     x - r * 0.3, y - r * 0.8, x + r * 0.8,
                                 y - r * 0.5, x + r, y + r * 0.3, x + r * 0.1, y + r * 0.7};
        Wrapped(cr, CELL, CELL, [&] {
            Draw::Polygon(cr, points, 5);
            Draw::Gradient(cr, s.GroundLight, s.GroundDark);
        });
    }
}

void Crystals(cairo_t* cr, const StyleLook& s, Prng& prng) {
    for (int i = 0; i < 3; ++i) {
        const double x = prng.Uniform(0, CELL);
        const double y = prng.Uniform(0, CELL);
        Wrapped(cr, CELL, CELL, [&] {
            // The glow goes down first, so the diamond, 5 pixels wide and 8 tall, stays crisp on
            // top of it.
            Draw::Glow(cr, x, y, 7.0, WithAlpha(s.Accent, 0.35));
            const double points[] = {x, y - 4.0, x + 2.5, y, x, y + 4.0, x - 2.5, y};
            Draw::Polygon(cr, points, 4);
            SetColor(cr, Lighter(s.Accent, 0.3));
            cairo_fill(cr);
        });
    }
}

}  // namespace

Canvas DrawLand(const StyleLook& style) {
    Canvas canvas(CELL, CELL);
    cairo_t* cr = canvas.Cr();
    // The seed depends only on the name's length and first character, so a style gets the same
    // tile on each run. A four-letter name starting with C gives 4 * 7919 + 67 = 31743. Renaming a
    // style can therefore rearrange its ground.
    Prng prng(static_cast<std::uint32_t>(style.Name.size() * 7919 + style.Name[0]));
    // This dark coat is what shows in the joints of cobbles and slabs. The other patterns cover it
    // with the plain ground colour first.
    SetColor(cr, style.GroundDark);
    cairo_paint(cr);
    // Within a case the order of calls matters twice: later layers cover earlier ones, and all
    // helpers draw from the same generator, so swapping two of them changes where everything
    // lands.
    switch (style.Land) {
        case LandPattern::Pebbles:
            SetColor(cr, style.Ground);
            cairo_paint(cr);
            Specks(cr, prng, 18, WithAlpha(style.GroundDark, 0.7), 1.6);
            Pebbles(cr, style, prng, 7, 11.0);
            break;
        case LandPattern::Cobbles: Cobbles(cr, style); break;
        case LandPattern::Slabs: Slabs(cr, style, prng); break;
        case LandPattern::Soil:
            SetColor(cr, style.Ground);
            cairo_paint(cr);
            Specks(cr, prng, 10, WithAlpha(style.GroundDark, 0.8), 4.0);
            Specks(cr, prng, 16, WithAlpha(style.GroundLight, 0.6), 1.5);
            Pebbles(cr, style, prng, 4, 9.0);
            break;
        case LandPattern::Sand:
            SetColor(cr, style.Ground);
            cairo_paint(cr);
            Ripples(cr, style, prng);
            Specks(cr, prng, 26, WithAlpha(style.GroundLight, 0.9), 1.3);
            Specks(cr, prng, 12, WithAlpha(style.GroundDark, 0.8), 1.1);
            break;
        case LandPattern::Rock:
            SetColor(cr, style.Ground);
            cairo_paint(cr);
            Facets(cr, style, prng);
            Crystals(cr, style, prng);
            break;
    }
    return canvas;
}

}  // namespace AssetGen
