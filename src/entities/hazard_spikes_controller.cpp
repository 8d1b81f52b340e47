/*
 * Filters collisions by layer and then by component, and starts the player's death for those that
 * pass both.
 */
#include "entities/hazard_spikes_controller.h"

#include "entities/layers.h"
#include "entities/player_controller.h"

namespace Skipmoor {

void HazardSpikesController::OnCollisionEnter(const Engine::Collision& collision) {
    Engine::SceneObject& other = collision.Other.Owner();
    if (!IsOnLayer(other, PLAYER_LAYER)) return;
    auto* player = other.GetComponent<PlayerController>();
    // An object on the player layer without a controller causes neither sound nor death.
    if (!player) return;
    AudioPlayer::Instance().PlaySfx(PlayerLoseFx);
    player->StartPlayerDeath();
}

}  // namespace Skipmoor
