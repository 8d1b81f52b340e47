/*
 * Turns two game events into pulses of different length: the component listens from OnCreate to
 * OnDestroy, and both handlers go through Pulse.
 */
#include "gameplay/haptic_feedback.h"

#include "engine/system/vibrator.h"
#include "entities/enemy_yellow_face_controller.h"
#include "entities/player_controller.h"
#include "game_core/stored_keys.h"

namespace Skipmoor {
namespace {

void Pulse(int milliseconds) {
    // The option is read at each pulse, so a change made during play counts from the next one.
    if (StoredKeys::Read(StoredKeys::VIBRATION_OFF) == 0) Engine::Vibrate(milliseconds);
}

}  // namespace

void HapticFeedback::OnCreate() {
    PlayerController::PlayerDeathEvent.Add(this, &HapticFeedback::PlayerDied);
    EnemyYellowFaceController::StartInteractionEvent.Add(this, &HapticFeedback::EnemyStomped);
}

void HapticFeedback::OnDestroy() {
    // The events belong to the classes and outlive this component, so both handlers have to come
    // off.
    PlayerController::PlayerDeathEvent.Remove(this, &HapticFeedback::PlayerDied);
    EnemyYellowFaceController::StartInteractionEvent.Remove(this, &HapticFeedback::EnemyStomped);
}

void HapticFeedback::PlayerDied() { Pulse(DEATH_PULSE_MS); }

void HapticFeedback::EnemyStomped() { Pulse(STOMP_PULSE_MS); }

}  // namespace Skipmoor
