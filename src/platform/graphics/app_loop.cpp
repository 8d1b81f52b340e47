#include "platform/graphics/app_loop.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "platform/graphics/browser_main_loop.h"
#include "platform/graphics/sdl_window.h"
#include "platform/input.h"

namespace Engine {

RealTimeLoop::RealTimeLoop(World& world, SdlWindow& window, int64_t frameLimit)
    : _world(world),
      _window(window),
      _frameLimit(frameLimit),
      _period(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / std::min(window.RefreshRate(), MAX_UNSYNCED_FPS)))),
      _last(Clock::now()),
      _due(_last) {}

bool RealTimeLoop::Frame() {
    auto goOn = [&] {
        return !Input::State().QuitRequested && (_frameLimit <= 0 || _run < _frameLimit);
    };
    if (!goOn()) return false;
    _window.PumpEvents();
    if (_window.IsMinimised()) {
        // Nothing runs while minimised, and the time spent there is not played afterwards.
        _last = _due = Clock::now();
        return true;
    }
    // The browser paces its animation frames itself and must not be held up. Vsync paces only
    // frames that are shown: after one that was not (nothing in it changed), the beat does.
    bool pacedByVSync = _window.HasVSync() && _window.TakePresented();
    if (!pacedByVSync && !BrowserMainLoop::Active()) {
        // Frames start on a steady beat; a frame that ran late moves the beat instead of
        // bringing a burst of catching up.
        Clock::time_point now = Clock::now();
        if (_due > now) std::this_thread::sleep_until(_due);
        else if (now - _due > _period) _due = now;
        _due += _period;
    }
    Clock::time_point now = Clock::now();
    _world.Frame(std::chrono::duration<double>(now - _last).count());
    _last = now;
    ++_run;
    return goOn();
}

int64_t RealTimeLoop::Run(World& world, SdlWindow& window, int64_t frameLimit) {
    if (BrowserMainLoop::Available()) {
        // The loop lives as long as the page; the browser calls it back once per animation frame.
        static RealTimeLoop* loop = new RealTimeLoop(world, window, frameLimit);
        BrowserMainLoop::Start([] { return loop->Frame(); });
    }
    RealTimeLoop loop(world, window, frameLimit);
    while (loop.Frame())
        if (window.IsMinimised()) window.WaitEvents(100);
    return loop.FramesRun();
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
