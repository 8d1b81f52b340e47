#pragma once
// Internal to the SDL software path: the layout a picture's texture takes. SDL's software
// renderer converts every pixel of a copy between two layouts (and blends through its slowest
// loop), so textures take the window surface's own layout, with an alpha channel where the
// picture has transparent pixels: opaque copies are then plain memory copies.
#include <cstdint>

namespace Engine {

// The texture layout for a window surface of this SDL pixel format, or SDL_PIXELFORMAT_UNKNOWN
// when the window's layout has no 32-bit form to match (the picture keeps its own).
uint32_t SoftwareTextureFormat(uint32_t windowFormat, bool opaque);

}  // namespace Engine
