#pragma once
// Shows the pictures below its object, see-through, once the screen was touched, and fades them
// out while the player steers with a keyboard, a gamepad or the mouse (InputState::LastDevice):
// a mouse click never brings them, a finger always does. The buttons keep working while faded,
// so the first touch both shows them and presses.
#include "engine/component.h"

namespace Skipmoor {

class OnScreenControlsFade : public Engine::Component {
    SKIPMOOR_COMPONENT(OnScreenControlsFade)
public:
    // Seconds of a whole fade, in real time (also while the game is paused).
    float FadeSeconds = 0.3f;
    // Opacity until the screen is touched, and while a keyboard, a gamepad or the mouse is in use.
    float HiddenAlpha = 0.0f;
    // Opacity while touches are in use: the level shows through the buttons, so the spikes at
    // the bottom of a deep pit stay in sight under them.
    float ShownAlpha = 0.7f;

    // A level opened after a touch shows them at once, without a fade.
    void Start() override;
    void Update() override;
    float Alpha() const { return _alpha; }

private:
    float Target() const;
    void Apply();

    float _alpha = HiddenAlpha;
};

}  // namespace Skipmoor
