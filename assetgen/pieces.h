#pragma once

#include <cairo.h>

#include "canvas.h"

// Pieces that the interface shows again as icons.
namespace AssetGen {

// The coin seen face on, scaled to a size x size picture.
Canvas DrawCoinIcon(int size);
// The treasure chest, CELL x CELL.
Canvas DrawTreasureIcon();
// The extra-life heart centred on (cx, cy); scale 1 spans about 40 pixels.
void PaintHeart(cairo_t* cr, double cx, double cy, double scale);

}  // namespace AssetGen
