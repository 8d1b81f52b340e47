#pragma once
// A short pulse of the device's vibration motor, where it has one. One vibrator per world: the
// system's (CreateSystemVibrator: a phone's motor in the browser, through navigator.vibrate, left
// still when the system asks for reduced motion; nothing on the desktop), the recording one in
// tests and tools.
#include <memory>
#include <vector>

#include "engine/world.h"

namespace Engine {

class Vibrator : public WorldService {
public:
    // One pulse of milliseconds (typically 20 to 200); a pulse under way is cut short.
    virtual void Pulse(int milliseconds) = 0;
};

// Pulses through the current world's vibrator; nothing when it has none.
void Vibrate(int milliseconds);

// The vibrator of the platform the game runs on.
std::unique_ptr<Vibrator> CreateSystemVibrator();

// Keeps every pulse it is asked for, in order, and moves nothing.
class RecordingVibrator : public Vibrator {
public:
    void Pulse(int milliseconds) override { _pulses.push_back(milliseconds); }
    const std::vector<int>& Pulses() const { return _pulses; }

private:
    std::vector<int> _pulses;
};

}  // namespace Engine
