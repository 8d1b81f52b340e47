#pragma once
// How a quad of the draw list reaches SDL's software renderer. An axis-aligned quad becomes a
// rectangle copy (SDL_RenderCopy: a blit, far cheaper than its triangle rasteriser). Any other
// quad is cut into pieces small enough for SDL 2.26's textured-triangle blitter, which multiplies
// a texel coordinate by the triangle's fixed-point area in 32 bits and overflows on large
// triangles of wide pictures.
//
// Coordinates are window pixels (y down); image coordinates 0..1 across the image, v from its
// top. Corners in the draw list's order: bottom-left, bottom-right, top-right, top-left.
#include <array>
#include <vector>

#include "engine/math.h"

namespace Engine {

struct PixelQuad {
    std::array<Vec2, 4> Corners;
    std::array<Vec2, 4> Uvs;
};

// A rectangle copy in whole pixels: destination in the window, source in the image's texels,
// mirrored on the axes whose picture runs against the destination's direction.
struct RectCopy {
    int X = 0, Y = 0, Width = 0, Height = 0;
    int SourceX = 0, SourceY = 0, SourceWidth = 0, SourceHeight = 0;
    bool FlipX = false;
    bool FlipY = false;
};

// The quad as a rectangle copy when both its corners and its image coordinates are axis-aligned
// (rotated, skewed or image-rotated quads are not); false otherwise. Edges are rounded to whole
// pixels, so neighbouring tiles meet without gaps; a copy may come out empty (Width or Height
// 0), which draws nothing.
bool AsRectCopy(const PixelQuad& quad, int imageWidth, int imageHeight, RectCopy& copy);

// A box of whole window pixels.
struct PixelBox {
    int X = 0, Y = 0, Width = 0, Height = 0;
};

// The part of a copy inside the box, with the share of the source that lands there (rounded to
// whole texels, at least one). SDL's software renderer scales a copy that reaches past the
// window's edges into a temporary surface of the copy's whole size on every frame (megabytes
// for a backdrop larger than the screen); a copy cut to the screen is scaled straight into the
// window. An unscaled copy is left whole (SDL clips it exactly); one that misses the box comes
// out empty (Width or Height 0).
void ClipScaledCopy(RectCopy& copy, const PixelBox& box);

// The largest triangle area (pixels) times the image's longer side that the software blitter
// gets: half its 32-bit bound, after its fixed-point scaling of positions and texels.
constexpr double MAX_TRIANGLE_AREA_TIMES_SIDE = 67108864.0;  // 2^26

// The quad cut in halves along both axes until each piece's triangles stay under the bound
// for an image whose longer side is imageSide (1 for plain colour); appended to pieces.
void SplitForSoftwareBlit(const PixelQuad& quad, int imageSide, std::vector<PixelQuad>& pieces);

}  // namespace Engine
