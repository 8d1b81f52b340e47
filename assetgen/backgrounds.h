#pragma once

#include "canvas.h"
#include "styles.h"

namespace AssetGen {

inline constexpr int STRIP_BACKDROP_COUNT = 4;

// The style's backdrop, BACKDROP_WIDTH x BACKDROP_HEIGHT, tiling horizontally.
Canvas DrawStyleBackground(int styleIndex);
// The distant sky that travels with the camera.
Canvas DrawCameraBackdrop();
// One of the backdrops of the horizontal strip behind the menus, 0..STRIP_BACKDROP_COUNT-1.
Canvas DrawStripBackdrop(int index);

}  // namespace AssetGen
