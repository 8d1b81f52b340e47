#pragma once
// A short pulse of the phone's vibration when the player dies and when an enemy is stomped,
// unless the player switched vibration off (StoredKeys::VIBRATION_OFF). The gameplay scene's
// host carries one for the whole visit; the engine leaves the motor still where the system asks
// for reduced motion.
#include "engine/component.h"

namespace Skipmoor {

class HapticFeedback : public Engine::Component {
    SKIPMOOR_COMPONENT(HapticFeedback)
public:
    static constexpr int DEATH_PULSE_MS = 150;
    static constexpr int STOMP_PULSE_MS = 40;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void PlayerDied();
    void EnemyStomped();
};

}  // namespace Skipmoor
