#include "entities/interactive_goal_controller.h"

#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene_object.h"

namespace Skipmoor {

void InteractiveGoalController::Start() {
    Engine::SpritePtr picture =
        Engine::Sprites::Load("Images/Goals/" + ::Level::Enums::ToString(Type));
    if (auto* renderer = Owner().GetComponent<Engine::SpriteRenderer>())
        renderer->SetSprite(picture);
}

void InteractiveGoalController::OnTtiggerAction(Engine::Collider& collider) {
    Pickup(collider, StartInteractionEvent, CoinPickupFx, Type);
}

}  // namespace Skipmoor
