#pragma once
// Internal to the SDL drawing backends: a draw list handed to an SDL renderer, one
// SDL_RenderGeometry call per batch.
#include <SDL.h>

#include <functional>
#include <memory>

#include "platform/graphics/draw_list.h"

namespace Engine {

SDL_Color ToSdlColor(Color color);

// Draws every batch of the list; positions go through toPixels (logical screen to the
// renderer's pixels), images through textureFor (nullptr: skip a batch of that image). Returns
// the number of calls made and false in `ok` when SDL refused one.
size_t DrawBatches(
    SDL_Renderer* renderer, const DrawList& list, const std::function<Vec2(Vec2)>& toPixels,
    const std::function<SDL_Texture*(const std::shared_ptr<const Image>&)>& textureFor, bool& ok);

}  // namespace Engine
