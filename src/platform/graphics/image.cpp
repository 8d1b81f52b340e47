/*
 * Holds a picture as an SDL surface that the Image owns and frees. Load, FromPixels and Adopt all
 * end with a surface in RGBA byte order, so PixelColor can read four bytes per pixel without
 * asking for the format. Each returns null when it gets no surface, and otherwise wraps it in a
 * shared pointer, with an id that sets it apart from other images even under the same name.
 */
#include "platform/graphics/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cassert>
#include <cstring>

#include "platform/util/log.h"

namespace Engine {
namespace {

// Ids start at 1, so 0 never belongs to an image.
uint64_t NextImageId() {
    static uint64_t next = 0;
    return ++next;
}

// The surface in RGBA byte order (one format for every backend); frees the original.
SDL_Surface* ToRgba(SDL_Surface* surface) {
    // Null passes straight through, so callers check once, after the conversion. A failed
    // conversion also gives null, with the original already freed.
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return converted;
}

}  // namespace

// The surface must not be null, since its size is read here. The image owns it from now on.
Image::Image(SDL_Surface* surface, std::string name)
    : _surface(surface),
      _width(surface->w),
      _height(surface->h),
      _name(std::move(name)),
      _id(NextImageId()) {}

Image::~Image() { SDL_FreeSurface(_surface); }

std::shared_ptr<Image> Image::Load(const std::filesystem::path& file) {
    SDL_Surface* surface = ToRgba(IMG_Load(file.string().c_str()));
    if (!surface) {
        Log::Error("Cannot read the picture " + file.string() + ": " + SDL_GetError());
        return nullptr;
    }
    // The name is the file's without folder or extension: "art/tiles.png" becomes "tiles".
    return std::shared_ptr<Image>(new Image(surface, file.stem().string()));
}

std::shared_ptr<Image> Image::FromPixels(int width, int height, const std::vector<uint8_t>& rgba,
                                         std::string name) {
    assert(width > 0 && height > 0 && "an image needs a positive size");
    assert(rgba.size() == static_cast<size_t>(width) * height * 4 && "4 bytes per pixel");
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("Cannot make the picture " + name + ": " + SDL_GetError());
        return nullptr;
    }
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    // Copied row by row because the surface's pitch may be larger than width * 4, while the input
    // rows are packed without gaps.
    for (int row = 0; row < height; ++row)
        std::memcpy(pixels + static_cast<size_t>(row) * surface->pitch,
                    rgba.data() + static_cast<size_t>(row) * width * 4,
                    static_cast<size_t>(width) * 4);
    return std::shared_ptr<Image>(new Image(surface, std::move(name)));
}

std::shared_ptr<Image> Image::Adopt(SDL_Surface* surface, std::string name) {
    // The caller gives the surface up in every case: a conversion frees it, even one that fails,
    // so it must not be used or freed afterwards.
    surface = ToRgba(surface);
    if (!surface) return nullptr;
    return std::shared_ptr<Image>(new Image(surface, std::move(name)));
}

bool Image::SavePng(const std::filesystem::path& file) const {
    // Written beside its place and renamed over it, so that the file is never seen half-written.
    std::filesystem::path partial = file;
    // Added after the whole name, so "a.png" is written as "a.png.part" in the same folder.
    partial += ".part";
    std::error_code error;
    if (IMG_SavePNG(_surface, partial.string().c_str()) == 0) {
        std::filesystem::rename(partial, file, error);
        if (!error) return true;
        // The half-finished file is cleared away on either failure. The error code overload keeps
        // a failed removal from throwing.
        std::filesystem::remove(partial, error);
        Log::Error("Cannot write the picture " + file.string() + ": the rename failed");
        return false;
    }
    Log::Error("Cannot write the picture " + file.string() + ": " + IMG_GetError());
    std::filesystem::remove(partial, error);
    return false;
}

std::optional<Color> Image::PixelColor(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return std::nullopt;
    // Rows are pitch bytes apart, not width * 4, and row 0 is the picture's top.
    const auto* row =
        static_cast<const uint8_t*>(_surface->pixels) + static_cast<ptrdiff_t>(y) * _surface->pitch;
    const uint8_t* pixel = row + static_cast<ptrdiff_t>(x) * 4;
    return Color{pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

}  // namespace Engine
