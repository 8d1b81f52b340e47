/*
 * Passes a pulse to the current world's vibrator; the system's one reaches a motor only in a
 * browser build.
 */
#include "engine/system/vibrator.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Engine {
namespace {

class SystemVibrator : public Vibrator {
public:
    void Pulse(int milliseconds) override {
#ifdef __EMSCRIPTEN__
        // The reduced-motion setting is read on each pulse, so a change counts from the next one.
        EM_ASM(
            {
                const still = matchMedia('(prefers-reduced-motion: reduce)').matches;
                if (navigator.vibrate && !still) navigator.vibrate($0);
            },
            milliseconds);
#else
        (void)milliseconds;  // SDL 2 moves no desktop motor but a gamepad's
#endif
    }
};

}  // namespace

void Vibrate(int milliseconds) {
    // Having no world and having no vibrator both end as null, and the pulse is dropped.
    Vibrator* vibrator = World::HasCurrent() ? World::Current().GetService<Vibrator>() : nullptr;
    if (vibrator) vibrator->Pulse(milliseconds);
}

std::unique_ptr<Vibrator> CreateSystemVibrator() { return std::make_unique<SystemVibrator>(); }

}  // namespace Engine
