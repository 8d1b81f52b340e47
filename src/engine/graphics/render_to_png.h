#pragma once
// A picture of part of the world without any window: what the current world's renderers show of
// a world rectangle, drawn through an orthographic view by SDL's software renderer onto a
// picture in memory, which can be written as a PNG. The rectangle is drawn in tiles of one
// logical screen each, so that it can be far wider or taller than the screen. It works beside a
// window of either renderer: pictures whose pixels the window released are read again.
//
//   RenderAreaToPng({0.0f, -10.0f, 160.0f, 50.0f}, 12.5f, {0.2f, 0.3f, 0.5f, 1.0f}, "level.png");
#include <filesystem>
#include <memory>
#include <string>

#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "engine/math.h"

namespace Engine {

// The largest picture side, in pixels.
inline constexpr int MAX_PICTURE_SIDE = 16384;

// Draws the area at pixelsPerUnit over the background colour into a picture named name
// (ceil(width x pixelsPerUnit) by ceil(height x pixelsPerUnit) pixels). nullptr with an error line
// when the picture would be empty or larger than MAX_PICTURE_SIDE on a side, or cannot be drawn.
std::shared_ptr<Image> RenderArea(Rect area, float pixelsPerUnit, Color background,
                                  const std::string& name);

// The same picture written to a PNG file. False with an error line when the
// picture would be empty or larger than MAX_PICTURE_SIDE on a side, when the path's folder does
// not exist or something other than a regular file is at the path, or when it cannot be drawn
// or written.
bool RenderAreaToPng(Rect area, float pixelsPerUnit, Color background,
                     const std::filesystem::path& file);

}  // namespace Engine
