// Loaded into any SDL program with LD_PRELOAD, so that the window benchmark measures another game
// (or ours) the way our window measures itself: it wraps SDL_RenderPresent, waits for the first
// frame that is not all black, then counts the frames presented with the same statistics our
// window logs. A program that draws with OpenGL itself is counted the same way at
// SDL_GL_SwapWindow. Its lines go to standard error, each starting with "Presented: ":
//   Presented: First frame shown at unix time S.ssssss
//   Presented: Renderer: NAME (SDL's name of the renderer that presented it, or "OpenGL")
//   Presented: Frames shown: N at F a second; CPU per frame shown: X ms; peak RSS: Y MiB
// the last when the program exits normally.
#include <SDL.h>
#include <dlfcn.h>

#include <functional>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/graphics/frame_statistics.h"

namespace {

using PresentFunction = void (*)(SDL_Renderer*);
using SwapFunction = void (*)(SDL_Window*);
using ReadPixelsFunction = void (*)(int, int, int, int, unsigned, unsigned, void*);
constexpr unsigned GL_RGBA_FORMAT = 0x1908;
constexpr unsigned GL_UNSIGNED_BYTE_TYPE = 0x1401;

// The function the program would have called without the counter.
template <typename Function>
Function Real(const char* name) {
    auto* real = reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
    if (real == nullptr) {
        std::fprintf(stderr, "Presented: %s not found: %s\n", name, dlerror());
        std::abort();
    }
    return real;
}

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
        static const auto real = Real<PresentFunction>("SDL_RenderPresent");
        real(renderer);
        SDL_RendererInfo info;
        Count(drawn, SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "unknown");
    }

    void Swap(SDL_Window* window) {
        const bool drawn = _statistics.Shown() > 0 || ShowsAnything(window);
        static const auto real = Real<SwapFunction>("SDL_GL_SwapWindow");
        real(window);
        Count(drawn, "OpenGL");
    }

private:
    using ReadBand = std::function<bool(const SDL_Rect&, uint32_t*)>;

    void Count(bool drawn, const char* renderer) {
        if (drawn && _statistics.FrameShown()) {
            std::fprintf(stderr, "Presented: %s\n", _statistics.FirstFrameLine().c_str());
            std::fprintf(stderr, "Presented: Renderer: %s\n", renderer);
        }
    }

    bool ShowsAnything(SDL_Renderer* renderer) {
        int width = 0;
        int height = 0;
        if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) return CannotReadBack();
        return ShowsAnything(width, height, [&](const SDL_Rect& band, uint32_t* pixels) {
            return SDL_RenderReadPixels(renderer, &band, SDL_PIXELFORMAT_ARGB8888, pixels,
                                        band.w * static_cast<int>(sizeof(uint32_t))) == 0;
        });
    }

    // The back buffer of the window's current OpenGL context, read as RGBA bytes.
    bool ShowsAnything(SDL_Window* window) {
        auto* read = reinterpret_cast<ReadPixelsFunction>(SDL_GL_GetProcAddress("glReadPixels"));
        if (read == nullptr) return CannotReadBack();
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(window, &width, &height);
        return ShowsAnything(width, height, [&](const SDL_Rect& band, uint32_t* pixels) {
            read(band.x, band.y, band.w, band.h, GL_RGBA_FORMAT, GL_UNSIGNED_BYTE_TYPE, pixels);
            return true;
        });
    }

    // True when some pixel of the frame about to be presented is not black, or when the frame
    // cannot be read back (then frames count from the first present, and a line says so). Read
    // in bands of rows, so that the check adds next to nothing to the peak memory it measures.
    bool ShowsAnything(int width, int height, const ReadBand& read) {
        if (width <= 0) return CannotReadBack();
        _band.resize(static_cast<size_t>(width) * BAND_ROWS);
        for (int top = 0; top < height; top += BAND_ROWS) {
            const SDL_Rect band{0, top, width, std::min(BAND_ROWS, height - top)};
            if (!read(band, _band.data())) return CannotReadBack();
            const auto end = _band.begin() + static_cast<std::ptrdiff_t>(width) * band.h;
            // Black in both layouts: the three colour bytes (ARGB's low ones, RGBA's first) nought.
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

extern "C" __attribute__((visibility("default"))) void SDL_GL_SwapWindow(SDL_Window* window) {
    counter.Swap(window);
}
