#pragma once
// Internal to the SDL software path: tiles and sprites drawn at another size than their own,
// tinted or mirrored, made once for the window's size and then copied as they are. SDL's
// software renderer scales a picture on every copy (bilinear, with a temporary surface when it
// blends), mirrors it into a temporary surface, and blends a tinted picture through its slow
// generic blitter; a level draws the same tiles at the same few sizes frame after frame
// (whole-pixel edges give a tile two widths and two heights) and the same texts in the same
// colours, so those copies become plain blits (or alpha blends) of a texture made as drawn.
// A tint's alpha is left to the copy.
//
// A scaling is made on the second frame in a row that asks for it (a zoom that changes sizes
// every frame is drawn scaled, as before) and kept, in view or not, until the output size
// changes. When a picture is scaled to a new size (the zoom changed), its sizes not drawn for
// STALE_FRAMES frames are dropped; any size not drawn for UNUSED_FRAMES frames goes as well.
// Pictures larger than MAX_PIXELS_OF_ONE once scaled (backdrops) are kept while all of them
// together hold at most LARGE_SHARE of the output's pixels (one backdrop; larger ones, such as a
// tall sky, are drawn scaled); one not drawn lately gives way to a new one. A backdrop laid side
// by side is drawn at two widths and heights a pixel apart: it is scaled once at the larger of
// each, and the smaller sizes are copied from its top-left corner (their far edge at most a
// pixel off the exact scale) rather than held twice.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>

namespace Engine {

// How a copy shows its picture besides its size: the tint's colour, and the mirroring.
struct CopyLook {
    Uint8 Red = 255, Green = 255, Blue = 255;
    bool FlipX = false, FlipY = false;
    bool Plain() const { return Red == 255 && Green == 255 && Blue == 255 && !FlipX && !FlipY; }
    // One number per look, for ordering.
    uint32_t Packed() const {
        return (uint32_t{Red} << 16 | uint32_t{Green} << 8 | Blue) | uint32_t{FlipX} << 24 |
               uint32_t{FlipY} << 25;
    }
};

// Copies the source rectangle of the texture into the target texture at `placed` (target
// pixels), with the look and without blending; false when SDL refused. The renderer's target,
// clip and the texture's own modulation are as they were after it.
bool CopyIntoTexture(SDL_Renderer* renderer, SDL_Texture* target, SDL_Texture* texture,
                     const SDL_Rect& source, const SDL_FRect& placed, CopyLook look);

class PrescaledTextures {
public:
    // The largest scaling kept, in pixels (4 bytes each): a 256 x 256 tile.
    static constexpr int64_t MAX_PIXELS_OF_ONE = 256 * 256;
    // The large scalings held together, as a share of the output's pixels.
    static constexpr double LARGE_SHARE = 1.5;
    // Frames a size of a picture goes undrawn before a new size of the picture replaces it.
    static constexpr int64_t STALE_FRAMES = 60;
    // Frames drawn without a size before it is dropped anyway: 10 s at 60 frames a second.
    static constexpr int64_t UNUSED_FRAMES = 600;

    explicit PrescaledTextures(SDL_Renderer* renderer) : _renderer(renderer) {}
    PrescaledTextures(const PrescaledTextures&) = delete;
    PrescaledTextures& operator=(const PrescaledTextures&) = delete;
    ~PrescaledTextures();

    // The source rectangle of the image's texture at width x height pixels with the look (the
    // top-left width x height of it, drawn untinted and unmirrored), or nullptr when it is not
    // kept (yet): then the caller scales, tints and mirrors as it copies.
    SDL_Texture* Find(uint64_t imageId, SDL_Texture* texture, const SDL_Rect& source, int width,
                      int height, CopyLook look = {});
    // Ends a frame drawn at this output size; a new size drops every scaling.
    void EndFrame(int outputWidth, int outputHeight);
    // Drops the scalings of a picture whose texture is gone.
    void ForgetImage(uint64_t imageId);
    int64_t HeldPixels() const { return _pixels; }
    // Scalings made since the start, dropped ones included.
    int64_t MadeCount() const { return _made; }

private:
    // The image, its source rectangle and the look, then the drawn width and height: the sizes
    // of one source lie next to each other.
    struct Key {
        uint64_t Image = 0;
        int X = 0, Y = 0, W = 0, H = 0;
        CopyLook Look;
        int Width = 0, Height = 0;
        auto Source() const { return std::tuple(Image, X, Y, W, H, Look.Packed()); }
        bool operator<(const Key& other) const {
            return std::tuple(Source(), Width, Height) <
                   std::tuple(other.Source(), other.Width, other.Height);
        }
        int64_t Pixels() const { return static_cast<int64_t>(Width) * Height; }
    };
    struct Entry {
        SDL_Texture* Scaled = nullptr;  // nullptr: asked for once, not made yet
        int64_t LastFrame = 0;
        bool Grown = false;  // a large picture's, made again at a neighbouring larger size
    };
    using Entries = std::map<Key, Entry>;

    // The entry that serves a large picture's size: its own, or a scaling made a pixel larger;
    // a scaling a pixel smaller grows to it and is made again, once. The end when none.
    Entries::iterator LargeEntry(const Key& asked);
    // Whether a large scaling of these pixels fits the share, once idle large ones are dropped.
    bool MakeLargeRoom(int64_t pixels);
    SDL_Texture* Make(SDL_Texture* texture, const Key& key);
    // Drops the other sizes of the made entry's source that have not been drawn lately.
    void DropStaleSizes(Entries::iterator made);
    Entries::iterator Drop(Entries::iterator entry);
    void DropAll();

    SDL_Renderer* _renderer;
    Entries _entries;
    int64_t _frame = 0;
    int64_t _pixels = 0;
    int64_t _largePixels = 0;
    int64_t _made = 0;
    int _outputWidth = 0, _outputHeight = 0;
};

}  // namespace Engine
