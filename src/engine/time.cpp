/*
 * Forwards to the clock of the current world and keeps no state of its own, so the answers change
 * with the world.
 */
#include "engine/time.h"

#include <cassert>

#include "engine/world.h"

namespace Engine {

float Time::DeltaTime() {
    World::Clock& clock = World::Current().GetClock();
    // In a physics step this is 1/60 s, however long the frame around it was.
    return clock.InFixedStep ? FIXED_STEP : clock.DeltaTime;
}
float Time::UnscaledDeltaTime() { return World::Current().GetClock().UnscaledDeltaTime; }
float Time::TimeScale() { return World::Current().GetClock().TimeScale; }
void Time::SetTimeScale(float scale) {
    assert(scale >= 0.0f && "the time scale is never negative");
    World::Current().GetClock().TimeScale = scale;
}
double Time::ScaledTime() { return World::Current().GetClock().ScaledTime; }
int64_t Time::FrameCount() { return World::Current().FrameCount(); }

}  // namespace Engine
