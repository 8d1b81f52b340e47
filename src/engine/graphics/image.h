#pragma once
// Pictures: RGBA pixels from PNG files (or made in code), known without any window, so that
// headless tools know their sizes. A PNG file is decoded only when its pixels are first needed
// (a drawing backend making a texture of it, a question about its opacity): a picture that is
// loaded but never drawn costs its header alone. A drawing backend turns an image into a texture
// the first time it draws it. Images are shared: hold them through std::shared_ptr<const Image>.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/util/file_writer.h"

struct SDL_Surface;

namespace Engine {

class Image {
public:
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    ~Image();

    // The largest picture file read; a larger one is refused.
    static constexpr uint64_t MAX_FILE_SIZE = uint64_t{64} << 20;
    // The picture in a PNG (or any format SDL_image reads); nullptr with an error line when the
    // file cannot be read or is not a regular file of at most MAX_FILE_SIZE bytes. A PNG is
    // only checked for its signature and size here; a picture in another format is decoded now.
    static std::shared_ptr<Image> Load(const std::filesystem::path& file);
    // A picture from RGBA bytes, row by row from the top, 4 bytes per pixel (width x height x 4).
    static std::shared_ptr<Image> FromPixels(int width, int height,
                                             const std::vector<uint8_t>& rgba, std::string name);
    // Takes ownership of a surface made by the engine (text rendering, for example); it is
    // converted to RGBA when needed. nullptr for a null surface.
    static std::shared_ptr<Image> Adopt(SDL_Surface* surface, std::string name);
    // The picture itself while it holds its pixels; otherwise a fresh picture of the same file,
    // whose pixels go with it (nullptr with an error line when the file cannot be read). For
    // drawing a shared picture a second time elsewhere (offscreen) without leaving its pixels
    // decoded in the shared one, which the window keeps as a texture.
    static std::shared_ptr<const Image> WithPixels(std::shared_ptr<const Image> image);

    // Writes the picture as a PNG file, whole or not at all; false with an error line when it
    // cannot. Only a missing or regular file is replaced: a device, FIFO, link or folder at the
    // path is refused, and so is a path whose folder does not exist.
    bool SavePng(const std::filesystem::path& file) const;
    // The same for a file within a folder of the program's own (never through a link).
    bool SavePng(const FileArea& area, const std::filesystem::path& file) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::string& Name() const { return _name; }
    // Whether every pixel is fully opaque: drawn untinted, it hides what lies behind it, so a
    // backend may draw it without blending. The first answer decodes a picture not yet decoded
    // (and keeps its pixels); one that cannot be decoded is not opaque.
    bool IsOpaque() const;
    // Unique over the run, never reused: drawing backends key their textures by it.
    uint64_t Id() const { return _id; }
    // The colour of the pixel in column x and row y from the top; nullopt outside the picture.
    std::optional<Color> PixelColor(int x, int y) const;
    // The pixels, in RGBA byte order; for the engine's drawing backends and screen capture. A
    // picture from a file is decoded when it holds no pixels (not yet, or released); nullptr
    // with an error line when the file can no longer be read or decoded, or no longer has the
    // size its header gave. The surface stays valid until ReleasePixels.
    SDL_Surface* Surface() const;
    // Frees the decoded pixels of a picture read from a file: the window's backend calls it once
    // the picture is a texture, so that a picture is not held twice. Size, name, id and opacity
    // stay; the next Surface() decodes the file again; PixelColor reads it for the pixel asked
    // for. Pictures made in code keep their pixels.
    void ReleasePixels() const;
    // Whether decoded pixels are held right now.
    bool HasPixels() const { return _surface != nullptr; }

private:
    // The PNG bytes of the picture; nothing, with an error line naming file, when it cannot.
    std::optional<std::string> EncodePng(const std::filesystem::path& file) const;
    Image(SDL_Surface* surface, std::string name);
    Image(int width, int height, std::filesystem::path file);

    // A pixel read, kept: the few that callers ask for (a sky's corner) cost no second read.
    struct RememberedPixel {
        int X, Y;
        Color Value;
    };

    mutable SDL_Surface* _surface;  // decoded on demand, released after upload
    std::filesystem::path _file;    // where a loaded picture came from
    mutable std::vector<RememberedPixel> _remembered;
    int _width;
    int _height;
    std::string _name;
    uint64_t _id;
    mutable std::optional<bool> _opaque;  // known once the pixels have been decoded
    mutable bool _unreadable = false;     // the last decode failed
};

}  // namespace Engine
