#pragma once
// Grows the on-screen controls below its object with a screen taller than 16:9 (a tablet, or a
// phone held upright, which shows the 4:3 picture): by the screen's height over 720, so that they
// keep their share of the height and a thumb's size. On a phone of 412 points held upright the
// run buttons are then 55 points wide (41 without), on any phone at least 48. Each frame, as a
// phone may turn.
#include "engine/component.h"

namespace Skipmoor {

class OnScreenControlsSize : public Engine::Component {
    SKIPMOOR_COMPONENT(OnScreenControlsSize)
public:
    static constexpr float MOST_GROWTH = 4.0f / 3.0f;

    void Update() override;
    float Growth() const { return _growth; }

private:
    float _growth = 1.0f;  // what the layouts below are scaled by now
};

}  // namespace Skipmoor
