/*
 * Draws a frame's list into the window and keeps a texture for each picture by its id. Draw
 * returns early when nothing would look different and no capture waits; otherwise it clears, draws
 * the batches, writes captures from the finished frame and only then presents it. Textures are
 * made at first use and dropped in a sweep once their image is gone. The window must outlive the
 * service, which uses its renderer throughout.
 */
#include "engine/graphics/sdl_render_service.h"

#include <SDL.h>

#include <algorithm>

#include "engine/graphics/prescaled_textures.h"
#include "engine/graphics/scaled_bands.h"
#include "engine/graphics/sdl_geometry.h"
#include "engine/graphics/sdl_window.h"
#include "engine/graphics/texture_format.h"
#include "engine/util/log.h"

namespace Engine {

// The weak pointer lets the image go while its texture is cached, and its expiry marks the texture
// for removal. A null handle records a picture that could not be made.
struct SdlRenderService::Texture {
    std::weak_ptr<const Image> Source;
    SDL_Texture* Handle = nullptr;
    ~Texture() { SDL_DestroyTexture(Handle); }
};

namespace {

// Counts frames drawn, not frames skipped as unchanged.
constexpr int64_t TEXTURE_SWEEP_FRAMES = 120;

}  // namespace

SdlRenderService::SdlRenderService(SdlWindow& window) : _window(window) {
    if (!window.IsSoftwareRenderer()) return;
    _prescaled = std::make_unique<PrescaledTextures>(window.Renderer());
    _bands = std::make_unique<ScaledBands>(window.Renderer());
}

SdlRenderService::~SdlRenderService() {
    if (std::string summary = _statistics.Summary(); !summary.empty()) Log::Info(summary);
}

Viewport SdlRenderService::OutputViewport() const { return _window.DrawableViewport(); }

void SdlRenderService::QueueCapture(FileArea folder, std::filesystem::path file) {
    _captures.emplace_back(std::move(folder), std::move(file));
}

SDL_Texture* SdlRenderService::TextureFor(const std::shared_ptr<const Image>& image) {
    if (!image) return nullptr;
    auto found = _textures.find(image->Id());
    // This also returns the null handle of an earlier failure, so a bad picture is neither tried
    // nor reported again on each frame.
    if (found != _textures.end()) return found->second->Handle;
    auto texture = std::make_unique<Texture>();
    texture->Source = image;
    // An undecodable picture has said why; it is drawn as nothing.
    if (SDL_Surface* pixels = image->Surface()) {
        texture->Handle = MakeTexture(pixels, image->IsOpaque());
        if (!texture->Handle) {
            Log::Error("Cannot make a texture of " + image->Name() + ": " + SDL_GetError());
        } else {
            SDL_SetTextureScaleMode(texture->Handle, SDL_ScaleModeLinear);
            image->ReleasePixels();  // the texture holds the picture now
        }
    }
    SDL_Texture* handle = texture->Handle;
    _textures.emplace(image->Id(), std::move(texture));
    return handle;
}

SDL_Texture* SdlRenderService::MakeTexture(SDL_Surface* pixels, bool opaque) const {
    SDL_Renderer* renderer = _window.Renderer();
    // An unknown format stands for no preference and leaves the layout to SDL.
    const Uint32 format =
        _window.IsSoftwareRenderer()
            ? SoftwareTextureFormat(SDL_GetWindowPixelFormat(_window.Handle()), opaque)
            : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    if (format == SDL_PIXELFORMAT_UNKNOWN || format == pixels->format->format)
        return SDL_CreateTextureFromSurface(renderer, pixels);
    // Converted straight into the texture's own pixels: no third copy of the picture.
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, pixels->w, pixels->h);
    if (!texture) return nullptr;
    void* target = nullptr;
    int pitch = 0;
    // The order matters: `target` and `pitch` are valid only once the lock has succeeded.
    const bool converted =
        SDL_LockTexture(texture, nullptr, &target, &pitch) == 0 &&
        SDL_ConvertPixels(pixels->w, pixels->h, pixels->format->format, pixels->pixels,
                          pixels->pitch, format, target, pitch) == 0;
    SDL_UnlockTexture(texture);
    // A failed conversion leaves a texture without its picture, so it is thrown away and SDL
    // converts the surface itself.
    if (converted) return texture;
    SDL_DestroyTexture(texture);
    return SDL_CreateTextureFromSurface(renderer, pixels);
}

void SdlRenderService::DropUnusedTextures() {
    std::erase_if(_textures, [&](const auto& entry) {
        if (!entry.second->Source.expired()) return false;
        // Copies made at a drawn size are filed under the same id and have to go with the picture.
        if (_prescaled) _prescaled->ForgetImage(entry.first);
        return true;
    });
}

void SdlRenderService::Draw(const DrawList& list, Color background) {
    SDL_Renderer* renderer = _window.Renderer();
    Viewport viewport = OutputViewport();
    // Forgetting comes before the comparison, so a lost picture is drawn again even when the list
    // is unchanged.
    if (_window.TakePictureLost()) _shown.Forget();
    // Update stands first so that it runs on every call, also when a capture forces the drawing.
    if (!_shown.Update(list, background, viewport) && _captures.empty()) return;
    _drawCalls = 0;

    Vec2 size = viewport.ScreenSize();
    // Logical y grows upwards and window y downwards, so the top left corner is at the full
    // logical height.
    Vec2 topLeft = viewport.ScreenToWindow({0.0f, size.y});
    Vec2 bottomRight = viewport.ScreenToWindow({size.x, 0.0f});
    // A size is never negative: adding a half and truncating rounds it.
    // NOLINTBEGIN(bugprone-incorrect-roundings)
    SDL_Rect screen{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
                    static_cast<int>(bottomRight.x - topLeft.x + 0.5f),
                    static_cast<int>(bottomRight.y - topLeft.y + 0.5f)};
    // NOLINTEND(bugprone-incorrect-roundings)
    _drawCalls = ClearScreen(screen, background, list.StartsWithCover());

    SdlDrawTarget target{
        renderer,
        _window.IsSoftwareRenderer() ? SdlRasteriser::Software : SdlRasteriser::Accelerated,
        [&](Vec2 screen) { return viewport.ScreenToWindow(screen); },
        [&](const std::shared_ptr<const Image>& image) { return TextureFor(image); },
        _prescaled.get(),
        _bands.get(),
        screen};
    bool ok = true;
    _drawCalls += DrawBatches(target, list, ok);
    if (_prescaled) _prescaled->EndFrame(viewport.WindowWidth, viewport.WindowHeight);
    if (_bands) _bands->EndFrame(viewport.WindowWidth, viewport.WindowHeight);
    // Only the first refusal is logged, or a lasting fault would add a line on every frame.
    if (!ok && !_reportedDrawError) {
        Log::Error(std::string("Cannot draw a batch: ") + SDL_GetError());
        _reportedDrawError = true;
    }

    // Reading must come before presenting, after which the content of SDL's back buffer is no
    // longer defined.
    WriteCaptures();
    _window.Present();
    if (_statistics.FrameShown()) Log::Info(_statistics.FirstFrameLine());
    if (++_frames % TEXTURE_SWEEP_FRAMES == 0) DropUnusedTextures();
}

size_t SdlRenderService::ClearScreen(const SDL_Rect& screen, Color background, bool covered) {
    SDL_Renderer* renderer = _window.Renderer();
    Viewport viewport = OutputViewport();
    size_t calls = 0;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderSetClipRect(renderer, nullptr);
    // The letterbox bars, when the screen does not fill the window.
    if (screen.x > 0 || screen.y > 0 || screen.w < viewport.WindowWidth ||
        screen.h < viewport.WindowHeight) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        ++calls;
    }
    // The clip stays set after this method and keeps the batches off the bars.
    SDL_RenderSetClipRect(renderer, &screen);
    if (covered) return calls;
    SDL_Color back = ToSdlColor(background);
    SDL_SetRenderDrawColor(renderer, back.r, back.g, back.b, 255);
    SDL_RenderFillRect(renderer, &screen);
    return calls + 1;
}

void SdlRenderService::WriteCaptures() {
    if (_captures.empty()) return;
    Viewport viewport = OutputViewport();
    // Window size, so the bars are in the picture too; one reading serves all waiting requests.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, viewport.WindowWidth, viewport.WindowHeight, 32, SDL_PIXELFORMAT_RGBA32);
    std::shared_ptr<Image> frame = Image::Adopt(surface, "ScreenCapture");
    if (!frame || SDL_RenderReadPixels(_window.Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                       surface->pixels, surface->pitch) != 0) {
        Log::Error(std::string("Cannot read the frame for a screen capture: ") + SDL_GetError());
        // Requests are dropped, not tried again: left waiting, they would make Draw redraw
        // unchanged frames.
        _captures.clear();
        return;
    }
    for (const auto& [folder, file] : _captures) {
        if (frame->SavePng(folder, file))
            Log::Info("Screen capture written to " + (folder.Root() / file).string());
    }
    _captures.clear();
}

}  // namespace Engine
