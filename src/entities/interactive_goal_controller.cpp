/*
 * Derives the item's picture path from its kind and passes a touch on to the inherited Pickup.
 */
#include "entities/interactive_goal_controller.h"

#include "platform/graphics/sprite.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/scene_object.h"

namespace Skipmoor {

void InteractiveGoalController::Start() {
    // The kind is read once here, so changing Type later alters what a pickup passes on but not
    // the picture.
    Engine::SpritePtr picture =
        Engine::Sprites::Load("Images/Goals/" + ::Level::Enums::ToString(Type));
    if (auto* renderer = Owner().GetComponent<Engine::SpriteRenderer>())
        renderer->SetSprite(picture);
}

void InteractiveGoalController::OnTtiggerAction(Engine::Collider& collider) {
    Pickup(collider, StartInteractionEvent, CoinPickupFx, Type);
}

}  // namespace Skipmoor
