#include "platform/graphics/app_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/graphics/sdl_window.h"
#include "platform/input.h"

namespace Engine {

int64_t RealTimeLoop::Run(World& world, SdlWindow& window, int64_t frameLimit) {
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    const double shortestFrame = 1.0 / std::min(window.RefreshRate(), MAX_UNSYNCED_FPS);
    Uint64 last = SDL_GetPerformanceCounter();
    int64_t run = 0;
    while (!Input::State().QuitRequested && (frameLimit <= 0 || run < frameLimit)) {
        window.PumpEvents();
        if (window.IsMinimised()) {
            // Nothing runs while minimised, and the time spent there is not played afterwards.
            window.WaitEvents(100);
            last = SDL_GetPerformanceCounter();
            continue;
        }
        Uint64 now = SDL_GetPerformanceCounter();
        double seconds = static_cast<double>(now - last) / ticksPerSecond;
        if (!window.HasVSync() && seconds < shortestFrame) {
            SDL_Delay(static_cast<Uint32>(std::ceil((shortestFrame - seconds) * 1000.0)));
            now = SDL_GetPerformanceCounter();
            seconds = static_cast<double>(now - last) / ticksPerSecond;
        }
        last = now;
        world.Frame(seconds);
        ++run;
    }
    return run;
}

int64_t HeadlessLoop::Run(World& world, int64_t frames, double frameSeconds) {
    int64_t run = 0;
    while (run < frames && !Input::State().QuitRequested) {
        world.Frame(frameSeconds);
        ++run;
    }
    return run;
}

int64_t HeadlessLoop::RunSeconds(World& world, double seconds, double framesPerSecond) {
    return Run(world, std::llround(seconds * framesPerSecond), 1.0 / framesPerSecond);
}

}  // namespace Engine
