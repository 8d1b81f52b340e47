#include "backgrounds.h"

#include <stdexcept>

#include "draw.h"
#include "palette.h"
#include "scenery.h"

namespace AssetGen {

namespace {

using namespace Scenery;
constexpr double W = BACKDROP_WIDTH;
constexpr double H = BACKDROP_HEIGHT;
// The level builder lays a backdrop with its foot 1.66 units (83 pixels) below the ground's
// top, so the ground hides everything under GROUND_LINE except in pits. The painters draw the
// scenery standing on a line SCENERY_LIFT lower; it is lifted onto the ground line. Suns, moons
// and clouds keep clear of the lifted top edge, where the style's sky carries on.
constexpr double GROUND_LINE = H - 83;
constexpr double SCENERY_LIFT = 466 - GROUND_LINE;
// The sky is lifted with the scenery: the picture's top row shows the sky's colour that far down.
constexpr double SKY_TOP_SHARE = SCENERY_LIFT / H;
constexpr double SCENERY_HAZE = 0.35;

void PaintNone(cairo_t* cr, const StyleLook& s, Prng& prng) {
    Sky(cr, s.SkyTop, s.SkyBottom);
    Clouds(cr, prng, 5, 110, 220, 1.0, Palette::WHITE);
    Ridge(cr, 330, 60, 11, s.Far);
    Ridge(cr, 400, 40, 12, s.Mid);
    Ridge(cr, 460, 24, 13, s.Near);
}

void PaintTown(cairo_t* cr, const StyleLook& s, Prng& prng) {
    Sky(cr, s.SkyTop, s.SkyBottom);
    Sun(cr, 820, 190, 30, Hex(0xFFE066));
    Clouds(cr, prng, 4, 110, 200, 0.9, Palette::WHITE);
    Ridge(cr, 300, 50, 21, s.Far);
    Ridge(cr, 370, 30, 22, s.Mid);
    const Color walls[] = {Hex(0xF7E1B5), Hex(0xFFC9A8), Hex(0xD7ECF7), Hex(0xF3D98B)};
    const Color roofs[] = {s.Accent, Hex(0x5B7BD5), Hex(0x9C5BB5), Hex(0xD9534F)};
    double x = 20;
    for (int i = 0; x < W - 60; ++i) {
        const double w = prng.Uniform(64, 100);
        const double h = prng.Uniform(70, 110);
        House(cr, x, 440, w, h, walls[i % 4], roofs[(i * 3) % 4], Hex(0xFFF2B0));
        x += w + prng.Uniform(34, 56);
        Tree(cr, x - 20, 440, 0.55, Hex(0x8A5A36), s.Near);
    }
    cairo_rectangle(cr, 0, 436, W, H - 436);
    Draw::Gradient(cr, s.Near, Darker(s.Near, 0.2));
}

void PaintDownTown(cairo_t* cr, const StyleLook& s, Prng& prng) {
    Sky(cr, s.SkyTop, s.SkyBottom);
    Stars(cr, prng, 25, 140);
    Clouds(cr, prng, 3, 125, 210, 0.8, Hex(0xFFB8A8, 0.8));
    for (double x = 0; x < W; x += prng.Uniform(60, 90)) {
        Tower(cr, x, 470, prng.Uniform(44, 70), prng.Uniform(160, 300), s.Far,
              WithAlpha(s.Accent, 0.35), prng);
    }
    for (double x = 30; x < W - 40; x += prng.Uniform(100, 140)) {
        Tower(cr, x, 480, prng.Uniform(60, 90), prng.Uniform(120, 240), s.Mid, s.Accent, prng);
    }
}

void PaintPark(cairo_t* cr, const StyleLook& s, Prng& prng) {
    Sky(cr, s.SkyTop, s.SkyBottom);
    Clouds(cr, prng, 5, 110, 210, 1.0, Palette::WHITE);
    Ridge(cr, 320, 50, 41, s.Far);
    for (int i = 0; i < 9; ++i)
        Tree(cr, i * W / 9 + prng.Uniform(0, 60), 390, 0.8, Hex(0x8A5A36), Darker(s.Mid, 0.05));
    Ridge(cr, 400, 18, 42, s.Mid);
    for (int i = 0; i < 6; ++i)
        Tree(cr, i * W / 6 + prng.Uniform(20, 120), 450, 1.25, Hex(0x7A4A28), s.Near);
    for (int i = 0; i < 10; ++i)
        Bush(cr, i * W / 10 + prng.Uniform(0, 80), 470, 1.1, Lighter(s.Near, 0.08));
}

void PaintNigthPark(cairo_t* cr, const StyleLook& s, Prng& prng) {
    Sky(cr, s.SkyTop, s.SkyBottom);
    Stars(cr, prng, 120, 300);
    Moon(cr, 760, 215, 40);
    Ridge(cr, 330, 50, 51, s.Far);
    for (int i = 0; i < 8; ++i)
        Tree(cr, i * W / 8 + prng.Uniform(0, 60), 400, 0.9, Hex(0x2A2238), s.Mid);
    Ridge(cr, 420, 16, 52, s.Mid);
    for (int i = 0; i < 5; ++i)
        Tree(cr, i * W / 5 + prng.Uniform(30, 140), 470, 1.3, Hex(0x1E1828), s.Near);
    for (int i = 0; i < 22; ++i) Firefly(cr, prng.Uniform(0, W), prng.Uniform(300, 480), s.Accent);
}

void PaintBeach(cairo_t* cr, const StyleLook& s, Prng& prng) {
    Sky(cr, s.SkyTop, s.SkyBottom);
    Sun(cr, 240, 205, 34, s.Accent);
    Clouds(cr, prng, 4, 110, 200, 0.9, Palette::WHITE);
    Ridge(cr, 300, 26, 61, Hex(0x9CCFB8));
    Sea(cr, 300, 420, s.Far, s.Mid, prng);
    cairo_move_to(cr, 0, 418);
    cairo_line_to(cr, W, 418);
    cairo_line_to(cr, W, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    Draw::Gradient(cr, Lighter(s.Near, 0.2), Darker(s.Near, 0.1));
    Palm(cr, 120, 470, 1.1, Hex(0xB9834F), Hex(0x3FAE5A));
    Palm(cr, 640, 480, 1.25, Hex(0xB9834F), Hex(0x4DBE62));
    Palm(cr, 900, 460, 0.85, Hex(0xB9834F), Hex(0x3FAE5A));
}

void PaintCave(cairo_t* cr, const StyleLook& s, Prng& prng) {
    Sky(cr, s.SkyTop, s.SkyBottom);
    Ridge(cr, 300, 80, 71, s.Far);
    // The ceiling: a band of rock with spires hanging from it, reaching the picture's top edge
    // after the lift, where the cave's sky of rock carries it on.
    cairo_rectangle(cr, 0, 0, W, 40 + SCENERY_LIFT);
    Draw::SetColor(cr, s.Near);
    cairo_fill(cr);
    for (int i = 0; i < 18; ++i) {
        Spire(cr, i * W / 18 + prng.Uniform(0, 30), 36 + SCENERY_LIFT, prng.Uniform(26, 48),
              prng.Uniform(50, 140), s.Mid);
    }
    for (int i = 0; i < 14; ++i) {
        Spire(cr, i * W / 14 + prng.Uniform(0, 40), 470, prng.Uniform(30, 54),
              -prng.Uniform(40, 120), s.Mid);
    }
    const Color crystals[] = {s.Accent, Hex(0xE27CFF), Hex(0x7CC4FF)};
    for (int i = 0; i < 7; ++i) {
        Crystal(cr, i * W / 7 + prng.Uniform(10, 100), 476, prng.Uniform(22, 34), crystals[i % 3]);
    }
}

using Painter = void (*)(cairo_t*, const StyleLook&, Prng&);
// In the order of Styles().
constexpr Painter PAINTERS[STYLE_COUNT] = {PaintNone,      PaintTown,  PaintDownTown, PaintPark,
                                           PaintNigthPark, PaintBeach, PaintCave};

// The skies of the strip behind the menus: calm hills under four times of day.
struct StripSky {
    Color Top;
    Color Bottom;
    Color Far;
    Color Near;
};

constexpr StripSky STRIP_SKIES[STRIP_BACKDROP_COUNT] = {
    {Hex(0x79C7FF), Hex(0xDDF4FF), Hex(0xA7DDB0), Hex(0x6CCB6E)},
    {Hex(0xFF9E7A), Hex(0xFFE2A8), Hex(0xD69A8E), Hex(0x9C6E8F)},
    {Hex(0x8FB8E8), Hex(0xF0F4FF), Hex(0xC8D8EE), Hex(0xFFFFFF)},
    {Hex(0x231C4E), Hex(0x5A4C9A), Hex(0x3A3370), Hex(0x27224E)},
};

}  // namespace

Color SkyJoinColor(int styleIndex) {
    const StyleLook& s = Styles().at(static_cast<size_t>(styleIndex));
    if (s.Name == "Cave") return s.Near;
    return Mix(s.SkyTop, s.SkyBottom, SKY_TOP_SHARE);
}

Canvas DrawStyleBackground(int styleIndex) {
    if (styleIndex < 0 || styleIndex >= STYLE_COUNT) {
        throw std::out_of_range("no style " + std::to_string(styleIndex));
    }
    const StyleLook& style = Styles()[styleIndex];
    Canvas canvas(BACKDROP_WIDTH, BACKDROP_HEIGHT);
    cairo_t* cr = canvas.Cr();
    Prng prng(static_cast<std::uint32_t>(1000 + styleIndex));
    cairo_save(cr);
    cairo_translate(cr, 0, -SCENERY_LIFT);
    PAINTERS[styleIndex](cr, style, prng);
    cairo_restore(cr);
    // Haze of the sky's own colour over the scenery: it reads as distant, and the ground blocks
    // in front stand out from it. The top edge keeps the sky's colour.
    cairo_rectangle(cr, 0, 0, W, GROUND_LINE);
    Draw::SetColor(cr, WithAlpha(SkyJoinColor(styleIndex), SCENERY_HAZE));
    cairo_fill(cr);
    // What a pit shows under the ground's edge: shade that deepens downward, nothing to stand on.
    cairo_rectangle(cr, 0, GROUND_LINE, W, H - GROUND_LINE);
    Draw::Gradient(cr, Darker(style.Far, 0.65), Darker(style.Far, 0.85));
    return canvas;
}

Canvas DrawStyleSky(int styleIndex) {
    if (styleIndex < 0 || styleIndex >= STYLE_COUNT) {
        throw std::out_of_range("no style " + std::to_string(styleIndex));
    }
    const StyleLook& style = Styles()[styleIndex];
    // Three backdrops tall: seen 20 units deep and centred 5 units below the camera, it reaches
    // past the top of the view of the highest jump on the tallest screen.
    Canvas canvas(BACKDROP_WIDTH, SKY_HEIGHT);
    cairo_t* cr = canvas.Cr();
    cairo_rectangle(cr, 0, 0, W, SKY_HEIGHT);
    Draw::SetColor(cr, SkyJoinColor(styleIndex));
    cairo_fill(cr);
    // Only small things: anything large would be cut off by the backdrop's straight top edge.
    Prng prng(static_cast<std::uint32_t>(2000 + styleIndex));
    if (style.Name == "NigthPark" || style.Name == "DownTown") {
        Stars(cr, prng, style.Name == "NigthPark" ? 260 : 90, SKY_HEIGHT);
    } else if (style.Name == "Cave") {
        for (int i = 0; i < 160; ++i) {
            const double x = prng.Uniform(0, W);
            const double y = prng.Uniform(0, SKY_HEIGHT);
            const double rx = prng.Uniform(2, 6);
            const double ry = prng.Uniform(1.5, 4);
            Wrapped(cr, W, 0, [&] {
                Draw::Ellipse(cr, x, y, rx, ry);
                Draw::SetColor(cr, Lighter(SkyJoinColor(styleIndex), 0.08));
                cairo_fill(cr);
            });
        }
    }
    // The game reads its clear colour from the top-left pixel.
    cairo_rectangle(cr, 0, 0, 8, 8);
    Draw::SetColor(cr, SkyJoinColor(styleIndex));
    cairo_fill(cr);
    return canvas;
}

Canvas DrawStripBackdrop(int index) {
    if (index < 0 || index >= STRIP_BACKDROP_COUNT) {
        throw std::out_of_range("no strip backdrop " + std::to_string(index));
    }
    const StripSky& sky = STRIP_SKIES[index];
    Canvas canvas(BACKDROP_WIDTH, BACKDROP_HEIGHT);
    cairo_t* cr = canvas.Cr();
    Prng prng(static_cast<std::uint32_t>(90 + index));
    Sky(cr, sky.Top, sky.Bottom);
    if (index == 3) {
        Stars(cr, prng, 90, 300);
        Moon(cr, 300, 100, 36);
    } else {
        Clouds(cr, prng, 5, 50, 200, 1.0, WithAlpha(Palette::WHITE, 0.9));
    }
    Ridge(cr, 340, 70, 91 + index, sky.Far);
    Ridge(cr, 430, 40, 95 + index, sky.Near);
    return canvas;
}

}  // namespace AssetGen
