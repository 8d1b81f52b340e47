#include "engine/graphics/app_loop.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/graphics/browser_main_loop.h"
#include "engine/graphics/sdl_window.h"
#include "engine/input.h"

namespace Engine {

FrameBeat::Clock::duration FrameBeat::PeriodOf(int refreshRate) {
    int rate = refreshRate > 0 ? std::min(refreshRate, MAX_FPS) : UNKNOWN_RATE_FPS;
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
}

FrameBeat::Clock::time_point FrameBeat::NextDue(Clock::time_point due, Clock::time_point now,
                                                Clock::duration period) {
    return (now - due > period ? now : due) + period;
}

bool IdleDoze::Skips(bool lastShown, bool eventsWaiting, Clock::time_point lastRun,
                     Clock::time_point now) {
    _quiet = lastShown ? 0 : _quiet + 1;
    if (_quiet <= QUIET_FRAMES || eventsWaiting || now - lastRun >= DOZE_PERIOD) return false;
    --_quiet;  // a turn without a frame is no quiet frame
    return true;
}

RealTimeLoop::RealTimeLoop(World& world, SdlWindow& window, int64_t frameLimit)
    : _world(world),
      _window(window),
      _frameLimit(frameLimit),
      _period(FrameBeat::PeriodOf(window.RefreshRate())),
      _last(Clock::now()),
      _due(_last) {}

bool RealTimeLoop::Frame() {
    auto goOn = [&] {
        return !Input::State().QuitRequested && (_frameLimit <= 0 || _run < _frameLimit);
    };
    if (!goOn()) return false;
    const bool browser = BrowserMainLoop::Active();
    const bool presented = _window.TakePresented();
    if (browser && _doze.Skips(presented, _window.HasEventsWaiting(), _last, Clock::now()))
        return true;
    _window.PumpEvents();
    if (_window.IsMinimised()) {
        // Nothing runs while minimised, and the time spent there is not played afterwards.
        _last = _due = Clock::now();
        return true;
    }
    // The browser paces its animation frames itself and must not be held up. Vsync paces only
    // frames that are shown: after one that was not (nothing in it changed), the beat does.
    bool pacedByVSync = _window.HasVSync() && presented;
    if (!pacedByVSync && !browser) {
        Clock::time_point now = Clock::now();
        if (_due > now) std::this_thread::sleep_until(_due);
        _due = FrameBeat::NextDue(_due, now, _period);
    }
    Clock::time_point now = Clock::now();
    _world.Frame(std::chrono::duration<double>(now - _last).count());
    _last = now;
    ++_run;
    if (browser) {
        const auto period =
            std::chrono::duration_cast<std::chrono::milliseconds>(IdleDoze::DOZE_PERIOD);
        BrowserMainLoop::SetDozing(_doze.Dozing() && !_window.PresentedSinceTaken(),
                                   static_cast<int>(period.count()));
    }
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
