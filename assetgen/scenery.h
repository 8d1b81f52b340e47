#pragma once

#include <cairo.h>

#include <cstdint>

#include "color.h"
#include "prng.h"

// Painters for the pieces of a backdrop. Each repeats itself across the backdrop's left and
// right edges, so any backdrop built from them tiles horizontally.
namespace AssetGen::Scenery {

inline constexpr int BACKDROP_WIDTH = 1024;  // 20.48 world units, 16 cells
inline constexpr int BACKDROP_HEIGHT = 512;

void Sky(cairo_t* cr, Color top, Color bottom);
// Rolling land from a crest around baseY down to the bottom edge; its shape is a sum of waves
// whose periods divide the backdrop width.
void Ridge(cairo_t* cr, double baseY, double amplitude, std::uint32_t seed, Color c);
void Clouds(cairo_t* cr, Prng& prng, int count, double yMin, double yMax, double scale, Color c);
void Tree(cairo_t* cr, double x, double groundY, double scale, Color trunk, Color leaves);
void Bush(cairo_t* cr, double x, double groundY, double scale, Color c);
void House(cairo_t* cr, double x, double groundY, double w, double h, Color wall, Color roof,
           Color window);
void Tower(cairo_t* cr, double x, double groundY, double w, double h, Color body, Color window,
           Prng& prng);
void Stars(cairo_t* cr, Prng& prng, int count, double yMax);
void Moon(cairo_t* cr, double x, double y, double r);
void Sun(cairo_t* cr, double x, double y, double r, Color c);
void Palm(cairo_t* cr, double x, double groundY, double scale, Color trunk, Color leaves);
void Sea(cairo_t* cr, double horizonY, double shoreY, Color far, Color near, Prng& prng);
// Pointed rock hanging from y (length > 0) or rising from it (length < 0).
void Spire(cairo_t* cr, double x, double y, double w, double length, Color c);
void Crystal(cairo_t* cr, double x, double groundY, double size, Color c);
void Firefly(cairo_t* cr, double x, double y, Color c);

}  // namespace AssetGen::Scenery
