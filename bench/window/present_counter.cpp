// Loaded into any SDL program with LD_PRELOAD, so that the window benchmark measures another game
// (or ours) the way our window measures itself: it wraps SDL_RenderPresent, waits for the first
// frame that is not all black, then counts the frames presented with the same statistics our
// window logs. Its lines go to standard error, each starting with "Presented: ":
//   Presented: First frame shown at unix time S.ssssss
//   Presented: Frames shown: N at F a second; CPU per frame shown: X ms; peak RSS: Y MiB
// the last when the program exits normally.
#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/graphics/frame_statistics.h"

namespace {

using PresentFunction = void (*)(SDL_Renderer*);

class PresentCounter {
public:
    ~PresentCounter() {
        const std::string summary = _statistics.Summary();
        if (!summary.empty()) std::fprintf(stderr, "Presented: %s\n", summary.c_str());
    }

    void Present(SDL_Renderer* renderer) {
        // The back buffer is only defined before the real present, so the first frames are read
        // back here; once one shows anything, frames are only counted.
        const bool drawn = _statistics.Shown() > 0 || ShowsAnything(renderer);
        RealPresent()(renderer);
        if (drawn && _statistics.FrameShown()) {
            std::fprintf(stderr, "Presented: %s\n", _statistics.FirstFrameLine().c_str());
        }
    }

private:
    static PresentFunction RealPresent() {
        static const auto real =
            reinterpret_cast<PresentFunction>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
        if (real == nullptr) {
            std::fprintf(stderr, "Presented: SDL_RenderPresent not found: %s\n", dlerror());
            std::abort();
        }
        return real;
    }

    // True when some pixel of the frame about to be presented is not black, or when the frame
    // cannot be read back (then frames count from the first present, and a line says so). Read
    // in bands of rows, so that the check adds next to nothing to the peak memory it measures.
    bool ShowsAnything(SDL_Renderer* renderer) {
        int width = 0;
        int height = 0;
        if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0) {
            return CannotReadBack();
        }
        _band.resize(static_cast<size_t>(width) * BAND_ROWS);
        for (int top = 0; top < height; top += BAND_ROWS) {
            const SDL_Rect band{0, top, width, std::min(BAND_ROWS, height - top)};
            if (SDL_RenderReadPixels(renderer, &band, SDL_PIXELFORMAT_ARGB8888, _band.data(),
                                     width * static_cast<int>(sizeof(uint32_t))) != 0) {
                return CannotReadBack();
            }
            const auto end = _band.begin() + static_cast<std::ptrdiff_t>(width) * band.h;
            if (std::any_of(_band.begin(), end,
                            [](uint32_t pixel) { return (pixel & 0x00FFFFFFu) != 0; })) {
                return true;
            }
        }
        return false;
    }

    static bool CannotReadBack() {
        std::fprintf(stderr, "Presented: cannot read the frame back (%s); counting from here\n",
                     SDL_GetError());
        return true;
    }

    static constexpr int BAND_ROWS = 16;
    Engine::FrameStatistics _statistics;
    std::vector<uint32_t> _band;
};

PresentCounter counter;

}  // namespace

extern "C" __attribute__((visibility("default"))) void SDL_RenderPresent(SDL_Renderer* renderer) {
    counter.Present(renderer);
}
