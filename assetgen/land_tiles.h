#pragma once

#include "canvas.h"
#include "styles.h"

namespace AssetGen {

inline constexpr int CELL = 64;  // pixels per grid cell; 50 pixels per world unit

// The style's ground tile, CELL x CELL, seamless across both pairs of edges.
Canvas DrawLand(const StyleLook& style);

}  // namespace AssetGen
