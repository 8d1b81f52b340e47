#include "platform/graphics/app_loop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/graphics/sdl_window.h"
#include "platform/input.h"

namespace Engine {

int64_t RealTimeLoop::Run(World& world, SdlWindow& window, int64_t frameLimit) {
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / std::min(window.RefreshRate(), MAX_UNSYNCED_FPS)));
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;  // the earliest start of the next frame without vsync
    int64_t run = 0;
    while (!Input::State().QuitRequested && (frameLimit <= 0 || run < frameLimit)) {
        window.PumpEvents();
        if (window.IsMinimised()) {
            // Nothing runs while minimised, and the time spent there is not played afterwards.
            window.WaitEvents(100);
            last = due = Clock::now();
            continue;
        }
        if (!window.HasVSync()) {
            // Frames start on a steady beat; a frame that ran late moves the beat instead of
            // bringing a burst of catching up.
            Clock::time_point now = Clock::now();
            if (due > now) std::this_thread::sleep_until(due);
            else if (now - due > period) due = now;
            due += period;
        }
        Clock::time_point now = Clock::now();
        world.Frame(std::chrono::duration<double>(now - last).count());
        last = now;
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
