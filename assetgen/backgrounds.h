#pragma once

#include "canvas.h"
#include "scenery.h"
#include "styles.h"

namespace AssetGen {

inline constexpr int STRIP_BACKDROP_COUNT = 4;

// The style's backdrop, BACKDROP_WIDTH x BACKDROP_HEIGHT, tiling horizontally.
Canvas DrawStyleBackground(int styleIndex);
inline constexpr int SKY_HEIGHT = 3 * Scenery::BACKDROP_HEIGHT;

// The colour of the style backdrop's top row, where the style's sky joins it.
Color SkyJoinColor(int styleIndex);
// The style's distant sky that travels with the camera, BACKDROP_WIDTH x SKY_HEIGHT, in
// SkyJoinColor with stars at night and specks of rock in the cave.
Canvas DrawStyleSky(int styleIndex);
// One of the backdrops of the horizontal strip behind the menus, 0..STRIP_BACKDROP_COUNT-1.
Canvas DrawStripBackdrop(int index);

}  // namespace AssetGen
