/*
 * Turns the first trigger entry into a single action: OnTriggerEnter spends the guard under the
 * lock and hands the collider to the subclass, whose action calls the shared Pickup with its own
 * event and sound.
 */
#include "entities/interactive_object_controller.h"

#include "engine/world.h"
#include "entities/layers.h"

namespace Skipmoor {

void InteractiveObjectController::OnTriggerEnter(Engine::Collider& other) {
    std::lock_guard<std::recursive_mutex> guard(triggereLock);
    if (!_isFirstEntry) return;
    _isFirstEntry = false;
    OnTtiggerAction(other);
}

bool InteractiveObjectController::IsPlayer(const Engine::Collider& collider) const {
    return IsOnLayer(collider.Owner(), PLAYER_LAYER);
}

// Destroys the whole object, not just this component, and leaves the guard as it is.
void InteractiveObjectController::Vanish() { Engine::World::Current().Destroy(Owner()); }

void InteractiveCoinController::OnTtiggerAction(Engine::Collider& collider) {
    Pickup(collider, StartInteractionEvent, CoinPickupFx);
}

void InteractiveExtraLifeController::OnTtiggerAction(Engine::Collider& collider) {
    Pickup(collider, StartInteractionEvent, CoinPickupFx);
}

void InteractiveTreasureController::OnTtiggerAction(Engine::Collider& collider) {
    Pickup(collider, StartInteractionEvent, TreasurePickupFx);
}

}  // namespace Skipmoor
