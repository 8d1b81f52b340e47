/*
 * Paints a dog's head or a person's bust straight onto the caller's context around a given centre.
 * Parts go down from back to front, so the order of the calls decides what covers what. The fills
 * and strokes consume the path, which lets the next part start with an empty one. A dog's
 * measurements are multiplied by its scale while its line widths stay fixed; a person has a single
 * size.
 */
#include "critters.h"

#include <numbers>

#include "draw.h"
#include "palette.h"

namespace AssetGen::Critters {

namespace {

using Draw::SetColor;
constexpr double OUTLINE = 2.5;

// `side` mirrors the eyes about cx, but pupil and glint shift the same way in both, so the dog
// looks slightly to the right: at scale 1 the eyes centre on cx - 8 and cx + 8, the pupils on cx -
// 7.5 and cx + 8.5.
void DogEyes(cairo_t* cr, double cx, double cy, double s, bool angry) {
    for (double side : {-1.0, 1.0}) {
        const double x = cx + side * 8 * s;
        Draw::Ellipse(cr, x, cy - 3 * s, 4.2 * s, 5 * s);
        Draw::Flat(cr, Palette::WHITE, 2.0);
        Draw::Ellipse(cr, x + 0.5 * s, cy - 2.5 * s, 2.6 * s, 3.2 * s);
        SetColor(cr, angry ? Hex(0xC0262D) : Palette::INK);
        cairo_fill(cr);
        Draw::Ellipse(cr, x + 1.4 * s, cy - 4 * s, 1.0 * s, 1.0 * s);
        SetColor(cr, Palette::WHITE);
        cairo_fill(cr);
        if (angry) {
            cairo_move_to(cr, x - side * 5 * s, cy - 11 * s);
            cairo_line_to(cr, x + side * 3 * s, cy - 7.5 * s);
            SetColor(cr, Palette::INK);
            cairo_set_line_width(cr, 2.6);
            cairo_stroke(cr);
        }
    }
}

}  // namespace

// At scale 1, before line widths, floppy ears reach 18 + 7 = 25 to each side, the crown 31 above
// cy and the collar's spikes 26 below it. A frame has to leave that much room around the centre.
void PaintDog(cairo_t* cr, double cx, double cy, const DogLook& look) {
    const double s = look.Scale;
    // Ears behind the head: pointed when angry, floppy otherwise.
    for (double side : {-1.0, 1.0}) {
        if (look.Angry) {
            const double ear[] = {cx + side * 9 * s, cy - 14 * s,        cx + side * 22 * s,
                                  cy - 26 * s,       cx + side * 21 * s, cy - 4 * s};
            Draw::Polygon(cr, ear, 3);
        } else {
            Draw::Ellipse(cr, cx + side * 18 * s, cy - 2 * s, 7 * s, 14 * s);
        }
        Draw::Shaded(cr, look.Ears, OUTLINE);
    }
    Draw::Ball(cr, cx, cy, 19 * s, 17 * s, look.Fur, OUTLINE);
    // The mask goes on before the eyes so that they stay visible on top of it, which is why the
    // switch below has nothing left to do for it.
    if (look.Extra == DogExtra::Mask) {
        Draw::RoundedRect(cr, cx - 17 * s, cy - 9 * s, 34 * s, 11 * s, 5 * s);
        Draw::Flat(cr, Hex(0x23202E), 0.0);
    }
    DogEyes(cr, cx, cy, s, look.Angry);
    Draw::Ellipse(cr, cx, cy + 8 * s, 10 * s, 7.5 * s);
    Draw::Shaded(cr, Lighter(look.Fur, 0.55), 2.0);
    // At scale 1 the muzzle ends at cy + 15.5 and the tongue at cy + 18.5, so it hangs over the
    // edge. The mouth line comes later and stays on top.
    if (look.Tongue) {
        Draw::Ellipse(cr, cx + 1 * s, cy + 14 * s, 3.5 * s, 4.5 * s);
        Draw::Flat(cr, Hex(0xFF7A8A), 1.8);
    }
    Draw::Ellipse(cr, cx, cy + 5 * s, 4 * s, 3 * s);
    Draw::Flat(cr, Palette::INK, 0.0);
    cairo_move_to(cr, cx - 5 * s, cy + 10 * s);
    cairo_curve_to(cr, cx - 2 * s, cy + 12.5 * s, cx, cy + 10 * s, cx, cy + 8 * s);
    cairo_curve_to(cr, cx, cy + 10 * s, cx + 2 * s, cy + 12.5 * s, cx + 5 * s, cy + 10 * s);
    SetColor(cr, Palette::INK);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    if (look.Angry) {
        const double fang[] = {cx + 3 * s,  cy + 10.5 * s, cx + 6 * s,
                               cy + 10 * s, cx + 4.8 * s,  cy + 14 * s};
        Draw::Polygon(cr, fang, 3);
        Draw::Flat(cr, Palette::WHITE, 1.2);
    }
    switch (look.Extra) {
        case DogExtra::None:
        case DogExtra::Mask: break;
        case DogExtra::Collar:
            Draw::RoundedRect(cr, cx - 14 * s, cy + 15 * s, 28 * s, 6 * s, 3 * s);
            Draw::Shaded(cr, Palette::RED, 2.0);
            for (int i = -1; i <= 1; ++i) {
                const double spike[] = {cx + i * 8 * s - 2.5 * s, cy + 21 * s,
                                        cx + i * 8 * s,           cy + 26 * s,
                                        cx + i * 8 * s + 2.5 * s, cy + 21 * s};
                Draw::Polygon(cr, spike, 3);
                Draw::Flat(cr, Palette::STEEL, 1.5);
            }
            break;
        case DogExtra::Crown: {
            const double crown[] = {cx - 11 * s, cy - 14 * s, cx - 13 * s, cy - 28 * s, cx - 6 * s,
                                    cy - 21 * s, cx,          cy - 31 * s, cx + 6 * s,  cy - 21 * s,
                                    cx + 13 * s, cy - 28 * s, cx + 11 * s, cy - 14 * s};
            Draw::Polygon(cr, crown, 7);
            Draw::Shaded(cr, Palette::GOLD, 2.0);
            Draw::Ellipse(cr, cx, cy - 19 * s, 2.5 * s, 2.5 * s);
            Draw::Flat(cr, Palette::RED, 1.2);
            break;
        }
    }
}

// The bust is not symmetric: the raised hand reaches cx + 24 + 4.5 = cx + 28.5, the left shoulder
// only cx - 19.
void PaintPerson(cairo_t* cr, double cx, double cy, const PersonLook& look) {
    // Shoulders, with one arm raised in a wave.
    const double arm[] = {cx + 13, cy + 16, cx + 22, cy + 2, cx + 24, cy - 8};
    Draw::Limb(cr, arm, 3, 7, look.Shirt, 2.0);
    Draw::Ball(cr, cx + 24, cy - 10, 4.5, 4.5, look.Skin, 2.0);
    cairo_move_to(cr, cx - 19, cy + 30);
    cairo_curve_to(cr, cx - 19, cy + 12, cx - 12, cy + 9, cx, cy + 9);
    cairo_curve_to(cr, cx + 12, cy + 9, cx + 19, cy + 12, cx + 19, cy + 30);
    cairo_close_path(cr);
    Draw::Shaded(cr, look.Shirt, OUTLINE);
    // Painted before the head, which covers the bun's lower part: the bun spans cy - 27 to cy - 15
    // and the head starts at cy - 18.
    if (look.Bun) {
        Draw::Ball(cr, cx, cy - 21, 7, 6, look.Hair, OUTLINE);
    }
    Draw::Ball(cr, cx, cy - 4, 14, 14, look.Skin, OUTLINE);
    // Hair: a cap of colour over the top of the head.
    cairo_arc(cr, cx, cy - 4, 14, std::numbers::pi * 1.05, std::numbers::pi * 1.95);
    // The arc ends on the right at about (cx + 13.8, cy - 6.2). This curve runs back across the
    // forehead to near the arc's left end, and its sag forms the fringe.
    cairo_curve_to(cr, cx + 8, cy - 12, cx - 4, cy - 9, cx - 13.5, cy - 6);
    cairo_close_path(cr);
    Draw::Shaded(cr, look.Hair, 2.0);
    for (double side : {-1.0, 1.0}) {
        Draw::Ellipse(cr, cx + side * 5, cy - 2, 1.8, 2.6);
        Draw::Flat(cr, Palette::INK, 0.0);
        Draw::Ellipse(cr, cx + side * 8.5, cy + 3, 2.8, 1.8);
        SetColor(cr, Palette::BLUSH);
        cairo_fill(cr);
    }
    // Angles grow clockwise on screen because y points down, so 0.2 to 0.8 of pi is the bottom of
    // the circle, a smile.
    cairo_arc(cr, cx, cy + 2, 5, 0.2 * std::numbers::pi, 0.8 * std::numbers::pi);
    SetColor(cr, Palette::INK);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
}

}  // namespace AssetGen::Critters
