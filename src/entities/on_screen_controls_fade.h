#pragma once
// Fades the pictures below its object out while the player steers with a keyboard or a gamepad
// and brings them back, see-through, when a touch or the mouse is used again
// (InputState::LastDevice). The
// buttons keep working while faded, so the first touch both shows them and presses.
#include "engine/component.h"

namespace Skipmoor {

class OnScreenControlsFade : public Engine::Component {
    SKIPMOOR_COMPONENT(OnScreenControlsFade)
public:
    // Seconds of a whole fade, in real time (also while the game is paused).
    float FadeSeconds = 0.3f;
    // Opacity while a keyboard or gamepad is in use.
    float HiddenAlpha = 0.0f;
    // Opacity while touches or the mouse are in use: the level shows through the buttons, so
    // the spikes at the bottom of a deep pit stay in sight under them.
    float ShownAlpha = 0.7f;

    void Update() override;
    float Alpha() const { return _alpha; }

private:
    float _alpha = ShownAlpha;
};

}  // namespace Skipmoor
