/*
 * Derives a picture's texture layout from the window's pixel format by working on its channel
 * masks.
 */
#include "engine/graphics/texture_format.h"

#include <SDL.h>

namespace Engine {

uint32_t SoftwareTextureFormat(uint32_t windowFormat, bool opaque) {
    int bits = 0;
    Uint32 red = 0, green = 0, blue = 0, alpha = 0;
    if (windowFormat == SDL_PIXELFORMAT_UNKNOWN || SDL_ISPIXELFORMAT_INDEXED(windowFormat) ||
        SDL_BYTESPERPIXEL(windowFormat) != 4 ||
        SDL_PixelFormatEnumToMasks(windowFormat, &bits, &red, &green, &blue, &alpha) != SDL_TRUE)
        return SDL_PIXELFORMAT_UNKNOWN;
    // Past this line alpha is 0: masks 0xFF0000, 0xFF00 and 0xFF give a complement of 0xFF000000.
    if (opaque || alpha != 0) return windowFormat;
    // The byte the window leaves unused holds the alpha.
    return SDL_MasksToPixelFormatEnum(32, red, green, blue, ~(red | green | blue));
}

}  // namespace Engine
