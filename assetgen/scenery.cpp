/*
 * Paints the parts of a backdrop, from sky and ridges to trees, houses and small lights, straight
 * onto the caller's cairo context. The caller sets the depth by the order of its calls, since each
 * part covers what is already there. The picture must join its own left and right edges: single
 * objects go through Repeat, while full-width shapes use whole waves across W. Random values come
 * from a seeded Prng and are drawn outside the repeated painting, so the copies of an object
 * match. Changing the number or order of draws changes all later details that use the same
 * generator.
 */
#include "scenery.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "canvas.h"
#include "draw.h"
#include "palette.h"

namespace AssetGen::Scenery {

namespace {

using Draw::SetColor;
constexpr double W = BACKDROP_WIDTH;
constexpr double H = BACKDROP_HEIGHT;
constexpr double TAU = 2.0 * std::numbers::pi;

// Scenery is outlined in a deeper shade of its own colour, softer than the ink of the pieces.
void Filled(cairo_t* cr, Color c, double outline = 2.0) {
    // Filling keeps the path so that the same shape can be outlined; the stroke then uses it up,
    // and callers start the next shape with an empty path.
    SetColor(cr, c);
    cairo_fill_preserve(cr);
    SetColor(cr, Darker(c, 0.28));
    cairo_set_line_width(cr, outline);
    cairo_stroke(cr);
}

// Paints an object with a horizontal period of W, so one that crosses an edge continues on the
// other side. The callback may run more than once, so it must build its own paths, set its own
// colours and draw no random numbers.
void Repeat(cairo_t* cr, const std::function<void()>& paint) { Wrapped(cr, W, 0.0, paint); }

}  // namespace

// The gradient spans the whole picture, so the sky has to be painted before everything else.
void Sky(cairo_t* cr, Color top, Color bottom) {
    cairo_rectangle(cr, 0, 0, W, H);
    Draw::Gradient(cr, top, bottom);
}

// Fills the land below a wavy crest made of three sine waves. The seed alone decides the shape,
// independent of any generator the caller uses.
void Ridge(cairo_t* cr, double baseY, double amplitude, std::uint32_t seed, Color c) {
    Prng prng(seed);
    double cycles[3];
    double phases[3];
    double weights[3];
    for (int i = 0; i < 3; ++i) {
        // The upper bound is exclusive, so the waves get 1 to 2, 3 to 5 and 5 to 8 cycles. Whole
        // cycles give the crest the same height at x = 0 and x = W, which makes the ridge tile.
        cycles[i] = prng.Int(1 + i * 2, 3 + i * 3);
        phases[i] = prng.Uniform(0.0, TAU);
        weights[i] = 1.0 / (1.0 + i);
    }
    auto crest = [&](int x) {
        double y = 0.0;
        for (int i = 0; i < 3; ++i) y += weights[i] * std::sin(TAU * cycles[i] * x / W + phases[i]);
        // The weights 1, 1/2 and 1/3 add up to about 1.83, so dividing by it keeps the crest
        // within about amplitude of baseY. The minus sign makes positive values rise, as y grows
        // downwards.
        return baseY - amplitude * y / 1.83;
    };
    cairo_move_to(cr, 0, H + 4);
    for (int x = 0; x <= BACKDROP_WIDTH; x += 4) cairo_line_to(cr, x, crest(x));
    cairo_line_to(cr, W, H + 4);
    cairo_close_path(cr);
    SetColor(cr, c);
    cairo_fill(cr);
    // A lit rim along the crest only, so nothing is drawn down the picture's sides.
    for (int x = -8; x <= BACKDROP_WIDTH + 8; x += 4) cairo_line_to(cr, x, crest(x));
    SetColor(cr, Lighter(c, 0.18));
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
}

// Spreads count clouds over the width, one to a slot, so they do not bunch up by chance. A count
// of 0 paints nothing, and the division by it is then never reached.
void Clouds(cairo_t* cr, Prng& prng, int count, double yMin, double yMax, double scale, Color c) {
    for (int i = 0; i < count; ++i) {
        // The offset stays away from the slot's ends: with four clouds, the second one lies
        // between 27.5% and 47.5% of W.
        const double x = (i + prng.Uniform(0.1, 0.9)) * W / count;
        const double y = prng.Uniform(yMin, yMax);
        const double s = scale * prng.Uniform(0.7, 1.2);
        Repeat(cr, [&] {
            const double puffs[][3] = {{-34, 6, 20}, {-12, -8, 26}, {16, -4, 22}, {36, 8, 16}};
            for (const auto& p : puffs)
                Draw::Ellipse(cr, x + p[0] * s, y + p[1] * s, p[2] * s, p[2] * s * 0.85);
            Draw::RoundedRect(cr, x - 50 * s, y, 102 * s, 20 * s, 10 * s);
            // The darker shape goes down first. The lighter puffs are smaller and sit 3 * s
            // higher, so a shaded band remains along the underside.
            SetColor(cr, Darker(c, 0.06));
            cairo_fill(cr);
            for (const auto& p : puffs)
                Draw::Ellipse(cr, x + p[0] * s, y + p[1] * s - 3 * s, p[2] * s * 0.92,
                              p[2] * s * 0.8);
            SetColor(cr, c);
            cairo_fill(cr);
        });
    }
}

// Here x is the middle of the trunk and groundY its foot. At scale 1 the trunk ends 50 pixels up,
// while the crown reaches down to 30, so the leaves hide its cut top.
void Tree(cairo_t* cr, double x, double groundY, double scale, Color trunk, Color leaves) {
    Repeat(cr, [&] {
        const double s = scale;
        cairo_move_to(cr, x - 6 * s, groundY);
        cairo_line_to(cr, x - 4 * s, groundY - 50 * s);
        cairo_line_to(cr, x + 4 * s, groundY - 50 * s);
        cairo_line_to(cr, x + 6 * s, groundY);
        cairo_close_path(cr);
        Filled(cr, trunk);
        const double blobs[][3] = {{0, -78, 30}, {-22, -60, 22}, {22, -60, 22}, {0, -54, 24}};
        for (const auto& b : blobs)
            Draw::Ellipse(cr, x + b[0] * s, groundY + b[1] * s, b[2] * s, b[2] * s);
        Filled(cr, leaves);
        // Outlining the overlapping circles also draws lines inside the crown. Filling the same
        // circles again without an outline covers those and leaves the line around the outside.
        for (const auto& b : blobs)
            Draw::Ellipse(cr, x + b[0] * s, groundY + b[1] * s, b[2] * s, b[2] * s);
        SetColor(cr, leaves);
        cairo_fill(cr);
        Draw::Shine(cr, x - 8 * s, groundY - 88 * s, 12 * s, 8 * s, 0.18);
    });
}

// The two side blobs reach below groundY, by 5 and 4 pixels at scale 1, so the bush looks rooted.
// As with the tree's crown, the second fill removes the inner outlines.
void Bush(cairo_t* cr, double x, double groundY, double scale, Color c) {
    Repeat(cr, [&] {
        const double s = scale;
        Draw::Ellipse(cr, x - 14 * s, groundY - 8 * s, 16 * s, 13 * s);
        Draw::Ellipse(cr, x + 12 * s, groundY - 8 * s, 15 * s, 12 * s);
        Draw::Ellipse(cr, x, groundY - 16 * s, 17 * s, 15 * s);
        Filled(cr, c);
        Draw::Ellipse(cr, x - 14 * s, groundY - 8 * s, 16 * s, 13 * s);
        Draw::Ellipse(cr, x + 12 * s, groundY - 8 * s, 15 * s, 12 * s);
        Draw::Ellipse(cr, x, groundY - 16 * s, 17 * s, 15 * s);
        SetColor(cr, c);
        cairo_fill(cr);
        Draw::Shine(cr, x - 4 * s, groundY - 24 * s, 7 * s, 4 * s, 0.2);
    });
}

// Unlike the trees, x is the left wall and not the middle. The roof stands out 8 pixels on each
// side and rises h / 2 above the wall.
void House(cairo_t* cr, double x, double groundY, double w, double h, Color wall, Color roof,
           Color window) {
    Repeat(cr, [&] {
        const double top = groundY - h;
        cairo_rectangle(cr, x, top, w, h);
        Filled(cr, wall);
        // Chimney, then the roof over it.
        cairo_rectangle(cr, x + w * 0.68, top - h * 0.42, w * 0.12, h * 0.3);
        Filled(cr, Darker(roof, 0.1));
        const double roofShape[] = {x - 8, top + 2, x + w / 2, top - h * 0.5, x + w + 8, top + 2};
        Draw::Polygon(cr, roofShape, 3);
        Filled(cr, roof);
        // Two windows stand at 28% and 72% of the width, leaving the middle for the door. A single
        // window is right above the door, and the two stay apart only if h is more than 62.5.
        const int columns = w > 70 ? 2 : 1;
        for (int i = 0; i < columns; ++i) {
            const double wx = x + w * (columns == 1 ? 0.5 : 0.28 + 0.44 * i) - 9;
            Draw::RoundedRect(cr, wx, top + h * 0.2, 18, 20, 3);
            Filled(cr, window, 2.5);
            cairo_move_to(cr, wx + 9, top + h * 0.2);
            cairo_line_to(cr, wx + 9, top + h * 0.2 + 20);
            SetColor(cr, Darker(wall, 0.3));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        Draw::RoundedRect(cr, x + w * 0.5 - 9, groundY - 30, 18, 30, 6);
        Filled(cr, Darker(roof, 0.2));
    });
}

// Paints a tower block with its left side at x, a roof box, and an aerial with a red light. The
// window grid follows from the size, and prng gives one draw per window.
void Tower(cairo_t* cr, double x, double groundY, double w, double h, Color body, Color window,
           Prng& prng) {
    std::vector<int> lit;
    // The divisions round down: w = 80 and h = 200 give 4 columns and 7 rows. This leaves at least
    // 10 pixels free at the right side and 22 above the ground.
    const int rows = static_cast<int>((h - 30) / 22);
    const int columns = static_cast<int>((w - 12) / 16);
    // A tower of h = 8 or less gives a negative row count; the lower limit of 0 keeps that from
    // turning into a huge size_t.
    lit.reserve(static_cast<size_t>(std::max(rows * columns, 0)));
    // The states are drawn once, before the repeated painting, so a tower that crosses the edge
    // has the same windows lit in both of its parts.
    for (int i = 0; i < rows * columns; ++i) lit.push_back(prng.Int(0, 10));
    Repeat(cr, [&] {
        cairo_rectangle(cr, x, groundY - h, w, h + 4);
        Filled(cr, body);
        cairo_rectangle(cr, x + w * 0.2, groundY - h - 14, w * 0.6, 14);
        Filled(cr, Darker(body, 0.1));
        cairo_move_to(cr, x + w * 0.5, groundY - h - 14);
        cairo_line_to(cr, x + w * 0.5, groundY - h - 40);
        SetColor(cr, Darker(body, 0.2));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        Draw::Glow(cr, x + w * 0.5, groundY - h - 40, 8, Hex(0xFF5050, 0.9));
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                const int state = lit[r * columns + c];
                cairo_rectangle(cr, x + 9 + c * 16, groundY - h + 18 + r * 22, 9, 12);
                // The states run from 0 to 9, so about six windows in ten are lit.
                SetColor(cr, state < 6 ? window : Darker(body, 0.25));
                cairo_fill(cr);
            }
        }
    });
}

void Stars(cairo_t* cr, Prng& prng, int count, double yMax) {
    for (int i = 0; i < count; ++i) {
        const double x = prng.Uniform(0, W);
        const double y = prng.Uniform(0, yMax);
        const double r = prng.Uniform(0.8, 2.2);
        // About one star in eight sparkles. The radius above is drawn even for those, which do not
        // use it, so each star takes exactly four draws.
        const bool sparkle = prng.Int(0, 8) == 0;
        Repeat(cr, [&] {
            if (sparkle) {
                Draw::Glow(cr, x, y, 9, Hex(0xFFF6C8, 0.5));
                Draw::Star(cr, x, y, 6, 1.6, 4);
            } else {
                Draw::Ellipse(cr, x, y, r, r);
            }
            SetColor(cr, Hex(0xFFF6D8, 0.9));
            cairo_fill(cr);
        });
    }
}

// The glow goes under the disc. Crater positions and sizes are fractions of r, and the outermost
// reaches about 0.59 * r from the centre, so they stay on the disc at any size.
void Moon(cairo_t* cr, double x, double y, double r) {
    Repeat(cr, [&] {
        Draw::Glow(cr, x, y, r * 3.0, Hex(0xFFF1A8, 0.35));
        Draw::Ellipse(cr, x, y, r, r);
        Draw::Gradient(cr, Hex(0xFFFBE0), Hex(0xF2DE8A));
        const double craters[][3] = {{-0.3, -0.2, 0.18}, {0.25, 0.3, 0.14}, {0.35, -0.35, 0.09}};
        for (const auto& c : craters) {
            Draw::Ellipse(cr, x + c[0] * r, y + c[1] * r, c[2] * r, c[2] * r);
            SetColor(cr, Hex(0xE0C878, 0.7));
            cairo_fill(cr);
        }
    });
}

void Sun(cairo_t* cr, double x, double y, double r, Color c) {
    Repeat(cr, [&] {
        Draw::Glow(cr, x, y, r * 3.2, WithAlpha(c, 0.45));
        for (int i = 0; i < 12; ++i) {
            // Twelve rays stand 30 degrees apart. Each starts at 1.15 * r and ends at 1.6 * r,
            // which leaves a gap between the disc and the rays.
            const double a = i * TAU / 12;
            const double tri[] = {
                x + std::cos(a - 0.12) * r * 1.15, y + std::sin(a - 0.12) * r * 1.15,
                x + std::cos(a) * r * 1.6,         y + std::sin(a) * r * 1.6,
                x + std::cos(a + 0.12) * r * 1.15, y + std::sin(a + 0.12) * r * 1.15};
            Draw::Polygon(cr, tri, 3);
            SetColor(cr, WithAlpha(Lighter(c, 0.2), 0.8));
            cairo_fill(cr);
        }
        Draw::Ellipse(cr, x, y, r, r);
        Draw::Gradient(cr, Lighter(c, 0.5), c);
    });
}

// Here x is the middle of the trunk's foot. The top lies 26 * scale to the right and 150 * scale
// up, and the leaves and nuts are placed from there.
void Palm(cairo_t* cr, double x, double groundY, double scale, Color trunk, Color leaves) {
    Repeat(cr, [&] {
        const double s = scale;
        const double topX = x + 26 * s;
        const double topY = groundY - 150 * s;
        // A curved trunk, thinner at the top, ringed by darker bands.
        cairo_move_to(cr, x - 9 * s, groundY);
        cairo_curve_to(cr, x - 6 * s, groundY - 70 * s, x + 10 * s, groundY - 120 * s, topX - 4 * s,
                       topY);
        cairo_line_to(cr, topX + 4 * s, topY);
        cairo_curve_to(cr, x + 18 * s, groundY - 118 * s, x + 6 * s, groundY - 70 * s, x + 9 * s,
                       groundY);
        cairo_close_path(cr);
        Filled(cr, trunk);
        for (int i = 1; i < 8; ++i) {
            const double t = i / 8.0;
            // Squaring t makes the rings follow the trunk's bend, as most of the lean comes near
            // the top. At t = 0.5 and scale 1 a ring is 75 pixels up but only 6.5 to the side,
            // with a half width of 5.25.
            const double bx = x + (topX - x) * t * t;
            const double by = groundY + (topY - groundY) * t;
            cairo_move_to(cr, bx - 7 * s * (1 - t * 0.5), by + 3 * s);
            cairo_line_to(cr, bx + 7 * s * (1 - t * 0.5), by);
        }
        SetColor(cr, Darker(trunk, 0.25));
        cairo_set_line_width(cr, 2.0);
        cairo_stroke(cr);
        const double fronds[][2] = {{-70, 30}, {-55, -10}, {-10, -30},
                                    {45, -18}, {70, 22},   {10, 40}};
        for (const auto& f : fronds) {
            cairo_move_to(cr, topX, topY);
            // Each pair of numbers is the leaf's tip relative to the trunk's top. The first curve
            // arches out to the tip and the second returns lower down, ending 6 * s under the
            // start, which gives the leaf its thickness.
            cairo_curve_to(cr, topX + f[0] * 0.4 * s, topY + (f[1] - 40) * 0.5 * s,
                           topX + f[0] * 0.9 * s, topY + (f[1] - 20) * 0.6 * s, topX + f[0] * s,
                           topY + f[1] * s);
            cairo_curve_to(cr, topX + f[0] * 0.8 * s, topY + (f[1] - 5) * 0.6 * s,
                           topX + f[0] * 0.3 * s, topY + f[1] * 0.1 * s, topX, topY + 6 * s);
            cairo_close_path(cr);
            Filled(cr, leaves);
        }
        // The nuts come last to cover the point where the leaves meet.
        for (int i = 0; i < 3; ++i) {
            Draw::Ellipse(cr, topX - 8 * s + i * 8 * s, topY + 8 * s, 6 * s, 6 * s);
            Filled(cr, Hex(0x7A4A22));
        }
    });
}

// Fills the band between the horizon and the shore, then adds 40 glints and a line of foam. The
// shore must lie more than 12 pixels below the horizon, or the range for the glints turns empty or
// reversed.
void Sea(cairo_t* cr, double horizonY, double shoreY, Color far, Color near, Prng& prng) {
    cairo_rectangle(cr, 0, horizonY, W, shoreY - horizonY + 2);
    Draw::Gradient(cr, far, near);
    for (int i = 0; i < 40; ++i) {
        const double y = prng.Uniform(horizonY + 6, shoreY - 6);
        // Depth runs from 0 at the horizon to 1 at the shore and makes near glints longer,
        // brighter and thicker. At 0.5 a glint is 22 pixels long, with alpha 0.5 and a line width
        // of 2.25.
        const double depth = (y - horizonY) / (shoreY - horizonY);
        const double x = prng.Uniform(0, W);
        const double w = 8 + 28 * depth;
        Repeat(cr, [&] {
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + w * 0.25, y - 3, x + w * 0.75, y - 3, x + w, y);
            SetColor(cr, WithAlpha(Palette::WHITE, 0.35 + 0.3 * depth));
            cairo_set_line_width(cr, 1.5 + depth * 1.5);
            cairo_stroke(cr);
        });
    }
    // Foam where the sea meets the sand, made of whole waves across the width.
    cairo_move_to(cr, 0, shoreY);
    for (int x = 0; x <= BACKDROP_WIDTH; x += 4) {
        cairo_line_to(cr, x, shoreY - 4 + 3 * std::sin(TAU * 16 * x / W));
    }
    SetColor(cr, WithAlpha(Palette::WHITE, 0.85));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

// Paints a spike whose base is at y and whose tip is at y + length, so a positive length hangs
// down and a negative one stands up.
void Spire(cairo_t* cr, double x, double y, double w, double length, Color c) {
    Repeat(cr, [&] {
        // The base is pushed 4 pixels away from the tip, into the rock it grows from. With y = 100
        // and length = -60 the base lies at 104 and the tip at 40.
        cairo_move_to(cr, x - w / 2, y - (length > 0 ? 4 : -4));
        cairo_curve_to(cr, x - w * 0.3, y + length * 0.5, x - w * 0.1, y + length * 0.8, x,
                       y + length);
        cairo_curve_to(cr, x + w * 0.1, y + length * 0.8, x + w * 0.3, y + length * 0.5, x + w / 2,
                       y - (length > 0 ? 4 : -4));
        cairo_close_path(cr);
        Filled(cr, c);
        cairo_move_to(cr, x - w * 0.2, y);
        cairo_line_to(cr, x - w * 0.05, y + length * 0.7);
        SetColor(cr, WithAlpha(Lighter(c, 0.3), 0.6));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    });
}

void Crystal(cairo_t* cr, double x, double groundY, double size, Color c) {
    Repeat(cr, [&] {
        Draw::Glow(cr, x, groundY - size, size * 2.2, WithAlpha(c, 0.35));
        // Each row holds the base offset, the height factor and the lean of the tip. At size 10
        // the first shard stands 4.5 left of x, is 0.75 * 10 * 1.6 = 12 high and has its tip
        // another 3.5 to the left. The tall middle shard is last, so it covers the inner sides of
        // the others.
        const double shards[][3] = {{-0.45, 0.75, -0.35}, {0.45, 0.8, 0.3}, {0.0, 1.3, 0.0}};
        for (const auto& s : shards) {
            const double bx = x + s[0] * size;
            const double tipX = bx + s[2] * size;
            const double tipY = groundY - s[1] * size * 1.6;
            const double shape[] = {bx - size * 0.22,
                                    groundY,
                                    bx - size * 0.22 + s[2] * size * 0.5,
                                    tipY + size * 0.35,
                                    tipX,
                                    tipY,
                                    bx + size * 0.22 + s[2] * size * 0.5,
                                    tipY + size * 0.35,
                                    bx + size * 0.22,
                                    groundY};
            Draw::Polygon(cr, shape, 5);
            // The outline needs the same shape after the gradient has been painted, so the path is
            // copied first and added again. The copy belongs to this code and must be destroyed.
            cairo_path_t* path = cairo_copy_path(cr);
            Draw::Gradient(cr, Lighter(c, 0.55), Darker(c, 0.2));
            cairo_append_path(cr, path);
            cairo_path_destroy(path);
            SetColor(cr, Darker(c, 0.45));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    });
}

// The sizes are fixed pixels and do not scale, so the light looks the same wherever it is placed.
void Firefly(cairo_t* cr, double x, double y, Color c) {
    Repeat(cr, [&] {
        Draw::Glow(cr, x, y, 10, WithAlpha(c, 0.6));
        Draw::Ellipse(cr, x, y, 2, 2);
        SetColor(cr, Lighter(c, 0.6));
        cairo_fill(cr);
    });
}

}  // namespace AssetGen::Scenery
