#pragma once
// The frame loops. Both feed the world real frame lengths; the world's fixed step keeps the game
// speed independent of how many frames a second are shown.
#include <chrono>
#include <cstdint>

#include "engine/world.h"

namespace Engine {

class SdlWindow;

// The steady beat of frames that nothing else paces: each frame is due one period after the one
// before, and a frame that starts more than a period late moves the beat instead of bringing a
// burst of catching up.
class FrameBeat {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int MAX_FPS = 240;
    static constexpr int UNKNOWN_RATE_FPS = 60;
    // One frame of a display showing `refreshRate` frames a second (0 or less: not known),
    // never shorter than a frame at MAX_FPS.
    static Clock::duration PeriodOf(int refreshRate);
    // When the frame after one ready to start at `now` is due, the frame at hand being due at
    // `due` (it waits until then when that is later than `now`).
    static Clock::time_point NextDue(Clock::time_point due, Clock::time_point now,
                                     Clock::duration period);
};

// In the browser, a page whose frames show nothing new dozes: after QUIET_FRAMES frames in a row
// that were not shown (nothing in them changed), a frame runs only when an event is waiting (a
// key, a touch, the mouse, the window) or DOZE_PERIOD has passed since the last one, and the
// browser calls the loop on a timer of that period instead of every animation frame (an event
// brings the animation frames back at once); the first frame shown again ends the doze.
class IdleDoze {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int QUIET_FRAMES = 30;
    static constexpr Clock::duration DOZE_PERIOD = std::chrono::milliseconds(250);
    // Whether the turn at `now` runs no frame, given whether the last frame run was shown and
    // whether events wait; `lastRun` is when the last frame ran.
    bool Skips(bool lastShown, bool eventsWaiting, Clock::time_point lastRun,
               Clock::time_point now);
    // Whether the quiet frames have reached the doze.
    bool Dozing() const { return _quiet > QUIET_FRAMES; }

private:
    int _quiet = 0;  // frames in a row run and not shown
};

// Runs frames in real time until InputState::QuitRequested is set, or until `frameLimit` frames
// have been drawn when it is above 0. While the window is minimised (in the browser: while the
// tab is hidden) no frame runs and the clock does not advance.
//
// On the desktop Run loops itself, and returns the number of frames run; without vsync (the
// software renderer has none) it rests so that it shows no more frames a second than the
// display's refresh rate, and never more than FrameBeat::MAX_FPS; so does a frame after one that
// was not shown because nothing in it changed. In the browser the page calls the same Frame once
// per animation frame, and Run hands the loop to the browser and never returns.
class RealTimeLoop {
public:
    static int64_t Run(World& world, SdlWindow& window, int64_t frameLimit = 0);

    RealTimeLoop(World& world, SdlWindow& window, int64_t frameLimit);
    // One turn: the window's events, then a frame of the time since the last one. False once
    // QuitRequested is set or the frame limit is reached.
    bool Frame();
    int64_t FramesRun() const { return _run; }

private:
    using Clock = FrameBeat::Clock;

    World& _world;
    SdlWindow& _window;
    int64_t _frameLimit;
    int64_t _run = 0;
    Clock::duration _period;  // the steady beat of frames without vsync
    Clock::time_point _last;
    Clock::time_point _due;  // the earliest start of the next frame without vsync
    IdleDoze _doze;
};

// A virtual clock: a fixed number of frames of a fixed length, as fast as they compute.
class HeadlessLoop {
public:
    static constexpr double DEFAULT_FRAME = 1.0 / 60.0;
    // Runs frames until `frames` have run or QuitRequested is set; returns the number run.
    static int64_t Run(World& world, int64_t frames, double frameSeconds = DEFAULT_FRAME);
    // Runs whole frames covering `seconds` of simulated time at the given frame rate.
    static int64_t RunSeconds(World& world, double seconds, double framesPerSecond);
};

}  // namespace Engine
