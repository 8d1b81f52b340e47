/*
 * Splits drawing into two steps: some functions only add a shape to the context's current path,
 * others fill and outline whatever path is there and leave it empty. Functions that do both, such
 * as Ball or Glow, add to the current path too, so they must start with an empty one or leftovers
 * get painted along. Colours, line widths and line styles set here stay set in the context
 * afterwards.
 */
#include "draw.h"

#include <cmath>
#include <numbers>

#include "palette.h"

namespace AssetGen::Draw {

void SetColor(cairo_t* cr, Color c) { cairo_set_source_rgba(cr, c.R, c.G, c.B, c.A); }

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // A radius above half the shorter side would make the corner arcs overlap: an 18x4 box asked
    // for radius 5 gets 2.
    const double r = std::min(radius, std::min(w, h) / 2.0);
    const double half = std::numbers::pi / 2.0;
    // Without a new sub-path cairo would draw a line from the last point to the first arc; this
    // way several shapes can share one path.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -half, 0.0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0.0, half);
    cairo_arc(cr, x + r, y + h - r, r, half, 2.0 * half);
    cairo_arc(cr, x + r, y + r, r, 2.0 * half, 3.0 * half);
    cairo_close_path(cr);
}

// Traces a unit circle under a stretched transform. Restoring it before any stroke keeps the
// outline evenly thick, and the path survives because cairo_restore does not touch it. Neither
// radius may be 0, since cairo puts the context into an error state on a zero scale.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.0, 0.0, 1.0, 0.0, 2.0 * std::numbers::pi);
    cairo_restore(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Starts at the top and alternates outer and inner corners; 5 points give 10 corners, 36
        // degrees apart.
        const double angle = -std::numbers::pi / 2.0 + i * std::numbers::pi / points;
        const double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    cairo_close_path(cr);
}

void Polygon(cairo_t* cr, const double* xy, int count) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < count; ++i) cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
    cairo_close_path(cr);
}

namespace {

void Outline(cairo_t* cr, double width) {
    if (width <= 0.0) {
        // With no outline the path still has to go, or the next shape would be painted together
        // with this one.
        cairo_new_path(cr);
        return;
    }
    SetColor(cr, Palette::INK);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

}  // namespace

void Gradient(cairo_t* cr, Color top, Color bottom) {
    double x0 = 0.0;
    double y0 = 0.0;
    double x1 = 0.0;
    double y1 = 0.0;
    // The gradient spans the path's own height, so the same two colours fit a shape of any size or
    // position.
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0.0, y0, 0.0, y1);
    cairo_pattern_add_color_stop_rgba(pattern, 0.0, top.R, top.G, top.B, top.A);
    cairo_pattern_add_color_stop_rgba(pattern, 1.0, bottom.R, bottom.G, bottom.B, bottom.A);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

void Shaded(cairo_t* cr, Color fill, double outline) {
    // Gradient consumes the path, so a copy is kept for the outline. A component of 0.5 runs from
    // 0.61 at the top to 0.43 at the bottom.
    cairo_path_t* path = cairo_copy_path(cr);
    Gradient(cr, Lighter(fill, 0.22), Darker(fill, 0.14));
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    Outline(cr, outline);
}

void Flat(cairo_t* cr, Color fill, double outline) {
    SetColor(cr, fill);
    cairo_fill_preserve(cr);
    Outline(cr, outline);
}

// Strokes the line twice, wide in ink and then narrower in the fill colour: width 7 with outline 2
// gives an 11 pixel line under a 7 pixel one. The round caps and joins remain set for later
// strokes. `count` must be at least 1.
void Limb(cairo_t* cr, const double* xy, int count, double width, Color fill, double outline) {
    auto trace = [&] {
        cairo_move_to(cr, xy[0], xy[1]);
        for (int i = 1; i < count; ++i) cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (outline > 0.0) {
        trace();
        SetColor(cr, Palette::INK);
        cairo_set_line_width(cr, width + 2.0 * outline);
        cairo_stroke(cr);
    }
    trace();
    SetColor(cr, fill);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Ball(cairo_t* cr, double cx, double cy, double rx, double ry, Color fill, double outline) {
    const Color light = Lighter(fill, 0.35);
    const Color dark = Darker(fill, 0.18);
    // The bright spot sits up and to the left: for radii of 20 it is 7 left of and 8 above the
    // centre. The plain fill colour is reached at 0.55 of the way out.
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx - rx * 0.35, cy - ry * 0.4, 0.0, cx,
                                                           cy, std::max(rx, ry) * 1.05);
    cairo_pattern_add_color_stop_rgba(pattern, 0.0, light.R, light.G, light.B, light.A);
    cairo_pattern_add_color_stop_rgba(pattern, 0.55, fill.R, fill.G, fill.B, fill.A);
    cairo_pattern_add_color_stop_rgba(pattern, 1.0, dark.R, dark.G, dark.B, dark.A);
    Ellipse(cr, cx, cy, rx, ry);
    cairo_set_source(cr, pattern);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pattern);
    Outline(cr, outline);
}

void Shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    Ellipse(cr, cx, cy, rx, ry);
    SetColor(cr, WithAlpha(Palette::WHITE, alpha));
    cairo_fill(cr);
}

void GroundShadow(cairo_t* cr, double cx, double cy, double rx, double ry) {
    Ellipse(cr, cx, cy, rx, ry);
    SetColor(cr, Palette::SHADOW);
    cairo_fill(cr);
}

void Glow(cairo_t* cr, double cx, double cy, double radius, Color c) {
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0.0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(pattern, 0.0, c.R, c.G, c.B, c.A);
    // The same colour with alpha 0, so only the opacity changes towards the rim.
    cairo_pattern_add_color_stop_rgba(pattern, 1.0, c.R, c.G, c.B, 0.0);
    cairo_set_source(cr, pattern);
    cairo_arc(cr, cx, cy, radius, 0.0, 2.0 * std::numbers::pi);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

void Text(cairo_t* cr, const std::string& text, double cx, double baseline, double size, Color fill,
          double outline, Color ink) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_move_to(cr, cx - extents.x_advance / 2.0, baseline);
    cairo_text_path(cr, text.c_str());
    if (outline > 0.0) {
        cairo_path_t* path = cairo_copy_path(cr);
        SetColor(cr, ink);
        // The stroke is centred on the letters' edge and the fill then covers its inner half, so
        // doubling the width leaves `outline` pixels showing outside and keeps the letters' full
        // shape.
        cairo_set_line_width(cr, outline * 2.0);
        cairo_stroke(cr);
        cairo_append_path(cr, path);
        cairo_path_destroy(path);
    }
    SetColor(cr, fill);
    cairo_fill(cr);
}

}  // namespace AssetGen::Draw
