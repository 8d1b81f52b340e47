/*
 * Draws a world rectangle into an in-memory picture by covering it with screen-sized tiles, from
 * the bottom-left upwards. RenderArea checks the size, makes the surface and a software renderer
 * on it, and gives each tile its own orthographic view. TileDrawer builds the draw list for that
 * view and shifts its screen coordinates to the tile's place in the picture, sharing one texture
 * cache among the tiles. RenderAreaToPng wraps this with a check of the path before and the
 * writing after.
 */
#include "engine/graphics/render_to_png.h"

#include <SDL.h>

#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/image.h"
#include "engine/graphics/render_service.h"
#include "engine/graphics/sdl_geometry.h"
#include "engine/screen.h"
#include "engine/util/log.h"
#include "engine/util/regular_file.h"

namespace Engine {

namespace {

// In front of everything a scene holds, so that no piece is behind the view.
constexpr float EYE_Z = -1000.0f;

struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

// Logs the reason and returns a null that converts to the caller's shared_ptr, so a refusal fits
// in one return statement.
std::nullptr_t Refuse(const std::string& why, const std::string& name) {
    Log::Error("Cannot draw " + name + ": " + why);
    return nullptr;
}

class TileDrawer {
public:
    explicit TileDrawer(SDL_Renderer* renderer) : _renderer(renderer) {}

    // Keeps one texture per image id for all tiles. A failure is stored as a null texture too, so
    // an image that cannot be read or uploaded is tried once rather than again for every batch
    // that uses it.
    SDL_Texture* TextureFor(const std::shared_ptr<const Image>& image) {
        if (!image) return nullptr;
        auto found = _textures.find(image->Id());
        if (found != _textures.end()) return found->second.get();
        const std::shared_ptr<const Image> pixels = Image::WithPixels(image);
        SDL_Texture* texture =
            pixels ? SDL_CreateTextureFromSurface(_renderer, pixels->Surface()) : nullptr;
        _textures.emplace(image->Id(), texture);
        return texture;
    }

    // Draws the tile whose bottom-left pixel is (left, bottom) from the picture's bottom-left.
    bool Draw(const CameraView& view, int left, int bottom, int pictureHeight) {
        DrawList list;
        RenderStats stats;
        RenderService::AppendWorld(view, list, stats);
        // SDL counts rows from the top while tiles count from the bottom, hence the subtraction.
        // If a tile were 720 high, a 1000-pixel picture would have its first tile at y 280 and its
        // second at y -440, of which just the lowest 280 rows fall on the picture. The clip keeps
        // pieces that overhang this tile from being drawn again over its neighbours.
        SDL_Rect clip{left, pictureHeight - bottom - Screen::HEIGHT, Screen::WIDTH, Screen::HEIGHT};
        SDL_RenderSetClipRect(_renderer, &clip);
        SdlDrawTarget target{
            _renderer,
            SdlRasteriser::Software,
            [&](Vec2 screen) {
                // Screen y grows upwards from the tile's bottom edge, so it is taken away from
                // that edge's row in the picture; screen point (0, 0) lands on the clip's
                // bottom-left corner.
                return Vec2{static_cast<float>(left) + screen.x,
                            static_cast<float>(pictureHeight - bottom) - screen.y};
            },
            [&](const std::shared_ptr<const Image>& image) { return TextureFor(image); },
            nullptr,
            nullptr,
            clip};
        bool ok = true;
        DrawBatches(target, list, ok);
        return ok;
    }

private:
    SDL_Renderer* _renderer;
    std::unordered_map<uint64_t, std::unique_ptr<SDL_Texture, TextureDeleter>> _textures;
};

}  // namespace

std::shared_ptr<Image> RenderArea(Rect area, float pixelsPerUnit, Color background,
                                  const std::string& name) {
    // Written as negated comparisons so that NaN, for which every comparison is false, is refused
    // along with zero and negative values.
    if (!(pixelsPerUnit > 0.0f) || !(area.width > 0.0f) || !(area.height > 0.0f)) {
        return Refuse("the picture would be empty", name);
    }
    // Worked out in double and compared with the limit before the casts to int, so a huge or
    // infinite size is refused instead of overflowing. An area of 160 by 50 units at 12.5 pixels
    // per unit gives 2000 by 625 pixels.
    const double width = std::ceil(static_cast<double>(area.width) * pixelsPerUnit);
    const double height = std::ceil(static_cast<double>(area.height) * pixelsPerUnit);
    if (width > MAX_PICTURE_SIDE || height > MAX_PICTURE_SIDE) {
        return Refuse("the picture would be larger than " + std::to_string(MAX_PICTURE_SIDE) +
                          " pixels on a side",
                      name);
    }
    const int pixelsWide = static_cast<int>(width);
    const int pixelsHigh = static_cast<int>(height);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, pixelsWide, pixelsHigh, 32, SDL_PIXELFORMAT_RGBA32);
    std::shared_ptr<Image> picture = Image::Adopt(surface, name);
    if (!picture) return Refuse(SDL_GetError(), name);
    bool ok = true;
    {
        std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
            SDL_CreateSoftwareRenderer(surface));
        if (!renderer) return Refuse(SDL_GetError(), name);
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
        SDL_Color back = ToSdlColor(background);
        // The alpha is fixed at 255, so the picture's ground is opaque whatever alpha the
        // background colour has.
        SDL_SetRenderDrawColor(renderer.get(), back.r, back.g, back.b, 255);
        SDL_RenderClear(renderer.get());

        const float tileHeight = Screen::HEIGHT / pixelsPerUnit;
        // Declared after the renderer so that it is destroyed first: its textures belong to that
        // renderer and must be released while it still exists.
        TileDrawer drawer(renderer.get());
        for (int bottom = 0; bottom < pixelsHigh; bottom += Screen::HEIGHT) {
            for (int left = 0; left < pixelsWide; left += Screen::WIDTH) {
                CameraView view;
                view.Orthographic = true;
                // The orthographic size is half the view's height, so one logical pixel covers
                // exactly one picture pixel.
                view.OrthographicSize = tileHeight * 0.5f;
                view.Eye = {
                    area.x + (static_cast<float>(left) + Screen::WIDTH * 0.5f) / pixelsPerUnit,
                    area.y + (static_cast<float>(bottom) + Screen::HEIGHT * 0.5f) / pixelsPerUnit,
                    EYE_Z};
                // Draw stands before ok so that it still runs after an earlier tile has failed;
                // one failure anywhere makes the whole picture be refused below.
                ok = drawer.Draw(view, left, bottom, pixelsHigh) && ok;
            }
        }
    }
    if (!ok) return Refuse(std::string("a batch failed: ") + SDL_GetError(), name);
    return picture;
}

bool RenderAreaToPng(Rect area, float pixelsPerUnit, Color background,
                     const std::filesystem::path& file) {
    // Said before the drawing, which can take a while; the write checks again.
    std::string reason;
    if (!IsReplaceableFile(file, reason)) {
        Log::Error("Cannot draw " + file.string() + ": " + reason);
        return false;
    }
    const std::shared_ptr<Image> picture =
        RenderArea(area, pixelsPerUnit, background, file.string());
    return picture && picture->SavePng(file);
}

}  // namespace Engine
