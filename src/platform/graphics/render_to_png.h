#pragma once
// A picture of part of the world without any window: what the current world's renderers show of
// a world rectangle, drawn through an orthographic view by SDL's software renderer onto a
// surface and written as a PNG. The rectangle is drawn in tiles of one logical screen each, so
// that it can be far wider or taller than the screen.
//
//   RenderAreaToPng({0.0f, -10.0f, 160.0f, 50.0f}, 12.5f, {0.2f, 0.3f, 0.5f, 1.0f}, "level.png");
#include <filesystem>

#include "platform/graphics/camera.h"
#include "platform/math.h"

namespace Engine {

// The largest picture side, in pixels.
inline constexpr int MAX_PICTURE_SIDE = 16384;

// Draws the area at pixelsPerUnit over the background colour. False with an error line when the
// picture would be empty or larger than MAX_PICTURE_SIDE on a side, when the path's folder does
// not exist or something other than a regular file is at the path, or when it cannot be drawn
// or written.
bool RenderAreaToPng(Rect area, float pixelsPerUnit, Color background,
                     const std::filesystem::path& file);

}  // namespace Engine
