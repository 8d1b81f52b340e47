#pragma once

#include <cairo.h>

#include <string>

#include "color.h"
#include "palette.h"

// Small drawing vocabulary on top of cairo: paths, shaded fills with the common ink outline,
// limbs, highlights and outlined text.
namespace AssetGen::Draw {

void SetColor(cairo_t* cr, Color c);

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points);
// A closed polygon through (x0, y0), (x1, y1), ...; `count` points.
void Polygon(cairo_t* cr, const double* xy, int count);

// Fills the current path with `fill`, lit from the top (lighter above, darker below), then
// strokes it with the ink outline of `outline` pixels; the path is consumed.
void Shaded(cairo_t* cr, Color fill, double outline);
// As Shaded, without the light gradient.
void Flat(cairo_t* cr, Color fill, double outline);
// Fills the current path with a vertical gradient from `top` to `bottom`; the path is consumed.
void Gradient(cairo_t* cr, Color top, Color bottom);

// A rounded limb along a polyline of `count` points, `width` pixels thick, with an ink outline.
void Limb(cairo_t* cr, const double* xy, int count, double width, Color fill, double outline);

// A round body lit from the upper left, with the ink outline.
void Ball(cairo_t* cr, double cx, double cy, double rx, double ry, Color fill, double outline);

// A soft white shine, the light catching a round surface.
void Shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.55);
// A soft shadow on the ground below an object.
void GroundShadow(cairo_t* cr, double cx, double cy, double rx, double ry);
// A glow disc fading out from `c` at the centre.
void Glow(cairo_t* cr, double cx, double cy, double radius, Color c);

// Bold text centred on cx with its baseline at `baseline`, filled and outlined.
void Text(cairo_t* cr, const std::string& text, double cx, double baseline, double size, Color fill,
          double outline, Color ink = Palette::INK);

}  // namespace AssetGen::Draw
