#pragma once
// Internal to the SDL software path: pictures drawn at another size than their own, scaled once
// and kept. SDL's software renderer scales a picture on every copy (bilinear, with a temporary
// surface when it blends); a level draws the same tiles and backdrops at the same sizes frame
// after frame, so those copies become plain blits of a texture made at the output size. A
// scaling is made on the second frame in a row that asks for it (a zoom that changes sizes every
// frame is drawn scaled, as before), kept while it is used, and all are forgotten when the
// output size changes.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>

namespace Engine {

class PrescaledTextures {
public:
    // Pixels held by every scaling together (4 bytes each), and by one.
    static constexpr int64_t MAX_PIXELS = 1024 * 1024;
    static constexpr int64_t MAX_PIXELS_OF_ONE = MAX_PIXELS / 2;
    // Frames a scaling stays unused before it is dropped.
    static constexpr int64_t KEEP_FRAMES = 60;

    explicit PrescaledTextures(SDL_Renderer* renderer) : _renderer(renderer) {}
    PrescaledTextures(const PrescaledTextures&) = delete;
    PrescaledTextures& operator=(const PrescaledTextures&) = delete;
    ~PrescaledTextures();

    // The source rectangle of the image's texture at width x height pixels, or nullptr when it
    // is not kept (yet): then the caller scales as it copies.
    SDL_Texture* Find(uint64_t imageId, SDL_Texture* texture, const SDL_Rect& source, int width,
                      int height);
    // Ends a frame drawn at this output size.
    void EndFrame(int outputWidth, int outputHeight);
    int64_t HeldPixels() const { return _pixels; }

private:
    using Key = std::tuple<uint64_t, int, int, int, int, int, int>;
    struct Entry {
        SDL_Texture* Scaled = nullptr;
        int64_t LastFrame = 0;
    };
    SDL_Texture* Make(SDL_Texture* texture, const SDL_Rect& source, int width, int height);
    void Drop(std::map<Key, Entry>::iterator entry);
    void DropAll();

    SDL_Renderer* _renderer;
    std::map<Key, Entry> _entries;
    int64_t _frame = 0;
    int64_t _pixels = 0;
    int _outputWidth = 0, _outputHeight = 0;
};

}  // namespace Engine
