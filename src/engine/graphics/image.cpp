/*
 * Holds pictures as RGBA surfaces and loads, samples and encodes them. A picture from a file can
 * exist without its pixels: Surface() decodes them when first needed, ReleasePixels() gives them
 * up, and a later Surface() call decodes them again. Pictures made from pixels or an adopted
 * surface have no file to return to, so they keep theirs for life. Whether a picture is opaque and
 * a few sampled colours are remembered apart from the surface and outlast it.
 */
#include "engine/graphics/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cassert>
#include <cstdio>
#include <cstring>

#include "engine/graphics/png_header.h"
#include "engine/util/file_writer.h"
#include "engine/util/log.h"
#include "engine/util/resources.h"

namespace Engine {
namespace {

// A stream that appends what is written to bytes, which must outlive it: a picture is encoded
// in memory and then written whole.
SDL_RWops* AppendingStream(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    // Size and seek report failure and read gives nothing, as this stream can only be appended to.
    stream->size = [](SDL_RWops*) -> Sint64 { return -1; };
    stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of objects written here, not the number of bytes.
        return count;
    };
    // Frees the stream alone; the string belongs to the caller.
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

uint64_t NextImageId() {
    static uint64_t next = 0;
    return ++next;
}

// The surface in RGBA byte order (one format for every backend); frees the original.
SDL_Surface* ToRgba(SDL_Surface* surface) {
    // A null surface passes straight through, so a failed load can be handed in unchecked. If the
    // conversion fails the result is null, and the original is freed all the same.
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return converted;
}

bool EveryPixelOpaque(const SDL_Surface* surface) {
    const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
    for (int row = 0; row < surface->h; ++row) {
        // Rows are stepped by pitch, since a surface may pad them beyond width * 4 bytes.
        const uint8_t* pixel = pixels + static_cast<size_t>(row) * surface->pitch;
        for (int column = 0; column < surface->w; ++column, pixel += 4)
            if (pixel[3] != 255) return false;
    }
    return true;
}

// The first readAtMost bytes of a picture file; absent with an error line when it cannot be read.
std::optional<std::string> ReadPictureFile(const std::filesystem::path& file,
                                           uint64_t readAtMost = UINT64_MAX) {
    FileRead read = Resources::Read(file, Image::MAX_FILE_SIZE, readAtMost);
    if (read.IsRead()) return std::move(read.Bytes);
    if (!read.IsRefused())
        Log::Error("Cannot read the picture " + file.string() + ": it is missing");
    return std::nullopt;
}

// The picture in a file, in RGBA; nullptr with an error line when it cannot be read.
SDL_Surface* Decode(const std::filesystem::path& file) {
    std::optional<std::string> bytes = ReadPictureFile(file);
    if (!bytes) return nullptr;
    // The stream reads from bytes without copying them, so they must live until the load is done;
    // the final 1 makes the loader close the stream.
    SDL_Surface* surface =
        ToRgba(IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1));
    if (!surface) Log::Error("Cannot read the picture " + file.string() + ": " + SDL_GetError());
    return surface;
}

Color ColorAt(const SDL_Surface* surface, int x, int y) {
    const auto* row =
        static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
    const uint8_t* pixel = row + static_cast<ptrdiff_t>(x) * 4;
    return Color{pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

constexpr size_t MAX_REMEMBERED_PIXELS = 8;

}  // namespace

// Takes ownership of the surface, which must not be null and must already be in RGBA, because the
// opacity scan reads the fourth byte of each pixel as alpha.
Image::Image(SDL_Surface* surface, std::string name)
    : _surface(surface),
      _width(surface->w),
      _height(surface->h),
      _name(std::move(name)),
      _id(NextImageId()),
      _opaque(EveryPixelOpaque(surface)) {}

// Makes a picture with a known size and no pixels yet. The name is taken from _file because the
// parameter has been moved from, so _file must be declared before _name.
Image::Image(int width, int height, std::filesystem::path file)
    : _surface(nullptr),
      _file(std::move(file)),
      _width(width),
      _height(height),
      _name(_file.stem().string()),
      _id(NextImageId()) {}

Image::~Image() { SDL_FreeSurface(_surface); }

SDL_Surface* Image::Surface() const {
    if (_surface || _file.empty() || _unreadable) return _surface;
    // Said once: a picture that cannot be decoded is not tried again on every frame.
    _unreadable = true;
    SDL_Surface* surface = Decode(_file);
    if (!surface) return nullptr;
    // Callers may already have used the size read at loading, so a file that has since changed its
    // size is refused.
    if (surface->w != _width || surface->h != _height) {
        Log::Error("Cannot read the picture " + _file.string() + ": it is now " +
                   std::to_string(surface->w) + " x " + std::to_string(surface->h) +
                   " pixels, not the " + std::to_string(_width) + " x " + std::to_string(_height) +
                   " it had");
        SDL_FreeSurface(surface);
        return nullptr;
    }
    _unreadable = false;
    _surface = surface;
    // Scanned once only; the answer survives ReleasePixels(), so IsOpaque() need not decode the
    // file again.
    if (!_opaque) _opaque = EveryPixelOpaque(surface);
    return _surface;
}

// The first call may decode the whole file. A picture that cannot be read counts as not opaque, so
// a draw list never hides anything behind it.
bool Image::IsOpaque() const {
    if (!_opaque && !Surface()) return false;
    return *_opaque;
}

// Does nothing for a picture without a file, whose pixels could not be restored. Pointers obtained
// from Surface() earlier are invalid afterwards.
void Image::ReleasePixels() const {
    if (_file.empty()) return;
    SDL_FreeSurface(_surface);
    _surface = nullptr;
}

std::shared_ptr<Image> Image::Load(const std::filesystem::path& file) {
    std::optional<std::string> header = ReadPictureFile(file, PNG_HEADER_BYTES);
    if (!header) return nullptr;
    // For a PNG the header gives the size, so decoding waits for Surface(); damage further on in
    // the file shows only then. Other formats are decoded at once to learn their size.
    if (std::optional<PngSize> size = ReadPngSize(*header))
        return std::shared_ptr<Image>(new Image(size->Width, size->Height, file));
    SDL_Surface* surface = Decode(file);
    if (!surface) return nullptr;
    std::shared_ptr<Image> image(new Image(surface, file.stem().string()));
    // With the file set, this picture can release its pixels and decode them again like a PNG.
    image->_file = file;
    return image;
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
    // Copied row by row because the surface's pitch may be larger than the tightly packed source
    // row.
    for (int row = 0; row < height; ++row)
        std::memcpy(pixels + static_cast<size_t>(row) * surface->pitch,
                    rgba.data() + static_cast<size_t>(row) * width * 4,
                    static_cast<size_t>(width) * 4);
    return std::shared_ptr<Image>(new Image(surface, std::move(name)));
}

// Takes over the surface in every case: it is either kept or freed by the conversion. Null gives
// null.
std::shared_ptr<Image> Image::Adopt(SDL_Surface* surface, std::string name) {
    surface = ToRgba(surface);
    if (!surface) return nullptr;
    return std::shared_ptr<Image>(new Image(surface, std::move(name)));
}

// The replacement is a separate Image with its own id; nullptr comes back when its file cannot be
// read.
std::shared_ptr<const Image> Image::WithPixels(std::shared_ptr<const Image> image) {
    if (!image || image->HasPixels()) return image;
    return Load(image->_file);
}

// The path serves only the error line; nothing is written to it here.
std::optional<std::string> Image::EncodePng(const std::filesystem::path& file) const {
    SDL_Surface* surface = Surface();
    std::string png;
    SDL_RWops* stream = surface ? AppendingStream(png) : nullptr;
    // The final 1 closes the stream whether or not the encoding succeeds.
    if (stream && IMG_SavePNG_RW(surface, stream, 1) == 0) return png;
    Log::Error("Cannot write the picture " + file.string() + ": " +
               (surface ? IMG_GetError() : "its pixels cannot be read"));
    return std::nullopt;
}

// The picture is encoded completely before the file is touched, so a failed encoding leaves an
// existing file as it was. EncodePng() has then logged the failure, so only a failed write is
// logged here.
bool Image::SavePng(const std::filesystem::path& file) const {
    const std::optional<std::string> png = EncodePng(file);
    const FileOutcome written = png ? WriteFileWhole(file, *png) : FileOutcome{false, {}};
    if (png && !written) Log::Error("Cannot write the picture: " + written.Reason);
    return written.Done;
}

bool Image::SavePng(const FileArea& area, const std::filesystem::path& file) const {
    // The joined path is for the error line; the write itself gets the path relative to the area.
    const std::optional<std::string> png = EncodePng(area.Root() / file);
    const FileOutcome written = png ? area.Write(file, *png) : FileOutcome{false, {}};
    if (png && !written) Log::Error("Cannot write the picture: " + written.Reason);
    return written.Done;
}

// Row 0 is the top of the picture, and a position outside it gives no colour.
std::optional<Color> Image::PixelColor(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return std::nullopt;
    // Remembered colours come first, so they are still answered after the pixels are released,
    // without decoding.
    for (const RememberedPixel& known : _remembered)
        if (known.X == x && known.Y == y) return known.Value;
    if (!_surface && (_file.empty() || _unreadable)) return std::nullopt;
    // Decodes into a temporary surface when no pixels are held and does not keep it, so sampling
    // one pixel does not leave the whole picture in memory.
    SDL_Surface* surface = _surface ? _surface : Decode(_file);
    if (!surface) return std::nullopt;
    // The position was checked against the remembered size; in a file that has become smaller it
    // could lie outside the surface.
    if (surface != _surface && (surface->w != _width || surface->h != _height)) {
        SDL_FreeSurface(surface);
        return std::nullopt;
    }
    Color color = ColorAt(surface, x, y);
    if (surface != _surface) SDL_FreeSurface(surface);
    // The first eight positions asked for stay remembered. With no pixels held, each call for a
    // further position decodes the file again.
    if (_remembered.size() < MAX_REMEMBERED_PIXELS) _remembered.push_back({x, y, color});
    return color;
}

}  // namespace Engine
