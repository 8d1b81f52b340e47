#pragma once
// Game time of the current world. Scaled time stops while the time scale is 0; game code reads
// only this clock, never the wall clock.

#include <cstdint>

namespace Engine {

class Time {
public:
    // Length of one physics step, in seconds.
    static constexpr float FIXED_STEP = 1.0f / 60.0f;
    // The longest real frame the game follows; a longer stall plays as this long.
    static constexpr double MAX_FRAME = 0.25;

    // Scaled seconds of the last frame (in a physics step: the step's length).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    // 1 is normal speed, 0 freezes physics steps and scaled waits.
    static void SetTimeScale(float scale);
    // Scaled seconds since the world started.
    static double ScaledTime();
    // Frames run since the world started.
    static int64_t FrameCount();
};

}  // namespace Engine
