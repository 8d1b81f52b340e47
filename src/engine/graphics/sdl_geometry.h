#pragma once
// Internal to the SDL drawing backends: a draw list handed to an SDL renderer.
//
// On an accelerated renderer each batch is one SDL_RenderGeometry call. On SDL's software
// renderer each quad goes its cheapest way (see software_quads.h): axis-aligned quads as
// rectangle copies or fills, the others as triangles cut small enough for its blitter. Either
// way a quad whose picture has no transparent pixels and whose tint is opaque is drawn without
// blending.
#include <SDL.h>

#include <functional>
#include <memory>

#include "engine/graphics/draw_list.h"

namespace Engine {

SDL_Color ToSdlColor(Color color);

enum class SdlRasteriser { Accelerated, Software };

// What a backend lends the drawing of one list: how positions reach the renderer's pixels
// (logical screen to output) and images their textures (nullptr: skip a quad of that image).
class PrescaledTextures;
class ScaledBands;

struct SdlDrawTarget {
    SDL_Renderer* Renderer = nullptr;
    SdlRasteriser Rasteriser = SdlRasteriser::Accelerated;
    std::function<Vec2(Vec2)> ToPixels;
    std::function<SDL_Texture*(const std::shared_ptr<const Image>&)> TextureFor;
    // Software: where scaled copies find their pictures made at the drawn size (optional).
    PrescaledTextures* Prescaled = nullptr;
    // Software: where pictures larger than the screen find the band of it scaled (optional).
    ScaledBands* Bands = nullptr;
    // Software: the screen's area in the window, which scaled copies are cut to.
    SDL_Rect Screen{0, 0, 0, 0};
};

// Draws every batch of the list. Returns the number of SDL calls made and false in `ok` when
// SDL refused one.
size_t DrawBatches(const SdlDrawTarget& target, const DrawList& list, bool& ok);

}  // namespace Engine
