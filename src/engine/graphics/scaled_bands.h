#pragma once
// Internal to the SDL software path: a picture drawn larger than the screen at a scale and place
// that stay from frame to frame (a sky that travels with the camera) while the part of it that
// shows changes (a backdrop in front hides more or less of it, as the camera rises and falls).
// SDL's software renderer would scale the part shown on every frame; here the picture is scaled
// once over the band of screen rows it has shown (its whole width on the screen), and each frame
// copies its part of the band as it is.
//
// A band is made on the second frame in a row that draws the picture at that scale and place.
// A frame that shows rows outside its bands grows the band within a step of them (a step is a
// GROWTH_STEPS-th of the screen's height, and bands hold whole steps, so a strip that grows a
// row at a time costs a few makings) or makes another (the sky above a backdrop and the sky
// below it are two bands). Bands hold at most SHARE of the output's pixels together (a strip
// that would take more is drawn scaled, as before); one not drawn for UNUSED_FRAMES frames
// goes, and a new output size drops every band.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace Engine {

class ScaledBands {
public:
    // Where the picture lands: window pixel = Origin + texel * Scale, on each axis.
    struct Placement {
        float ScaleX = 1.0f, ScaleY = 1.0f;
        float OriginX = 0.0f, OriginY = 0.0f;
    };
    // A band's rows grow in steps of the screen's height divided by this.
    static constexpr int GROWTH_STEPS = 8;
    // The bands held together, as a share of the output's pixels.
    static constexpr double SHARE = 0.25;
    // Frames a band goes undrawn before it is dropped: 10 s at 60 frames a second.
    static constexpr int64_t UNUSED_FRAMES = 600;

    explicit ScaledBands(SDL_Renderer* renderer) : _renderer(renderer) {}
    ScaledBands(const ScaledBands&) = delete;
    ScaledBands& operator=(const ScaledBands&) = delete;
    ~ScaledBands();

    // The band of the image (its texture `texture`, width x height texels) placed so, and in
    // `source` the part of it that draws `destination` (window pixels, on the screen); nullptr
    // when no band is kept (yet): then the caller scales as it copies.
    SDL_Texture* Find(uint64_t imageId, SDL_Texture* texture, const Placement& placement,
                      const SDL_Rect& screen, const SDL_Rect& destination, SDL_Rect& source);
    // Ends a frame drawn at this output size.
    void EndFrame(int outputWidth, int outputHeight);
    int64_t HeldPixels() const;
    // Bands made since the start, dropped ones included.
    int64_t MadeCount() const { return _made; }

private:
    struct Band {
        uint64_t Image = 0;
        Placement Place;
        SDL_Rect Area{0, 0, 0, 0};      // window pixels that the band holds
        SDL_Texture* Scaled = nullptr;  // nullptr: the placement asked for, nothing made yet
        int64_t LastFrame = 0;
    };

    // The band of the placement that holds the destination, else one to grow or to make for it;
    // nullptr when there is none and the placement was not asked for on the last frame.
    Band* BandFor(uint64_t imageId, const Placement& placement, const SDL_Rect& screen,
                  const SDL_Rect& destination);
    // The rows to hold for a destination: the band's (when made) and the destination's, in
    // whole steps, over the picture's width on the screen.
    SDL_Rect AreaFor(const Band& band, SDL_Texture* texture, const SDL_Rect& screen,
                     const SDL_Rect& destination) const;
    // Makes the band over the area (a new one for a mark); the band that holds it, or nullptr.
    Band* Make(Band& band, SDL_Texture* texture, const SDL_Rect& area);

    SDL_Renderer* _renderer;
    std::vector<Band> _bands;
    int64_t _frame = 0;
    int64_t _made = 0;
    int _outputWidth = 0, _outputHeight = 0;
};

}  // namespace Engine
