#pragma once
// The frame loops. Both feed the world real frame lengths; the world's fixed step keeps the game
// speed independent of how many frames a second are shown.
#include <cstdint>

#include "platform/world.h"

namespace Engine {

class SdlWindow;

// Runs frames in real time until InputState::QuitRequested is set, or until `frameLimit` frames
// have been drawn when it is above 0. While the window is minimised no frame runs and the clock
// does not advance. Without vsync (the software renderer has none) the loop rests so that it
// shows no more frames a second than the display's refresh rate, and never more than
// MAX_UNSYNCED_FPS. Returns the number of frames run.
class RealTimeLoop {
public:
    static constexpr int MAX_UNSYNCED_FPS = 240;
    static int64_t Run(World& world, SdlWindow& window, int64_t frameLimit = 0);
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
