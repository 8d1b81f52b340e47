/*
 * Ties a goal item's kind to its sprite at start and to the argument of its pickup event, leaving
 * the one-entry guard and the removal to the base class.
 */
#include "entities/interactive_goal_controller.h"

#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene_object.h"
#include "game_core/cell_kinds.h"

namespace Skipmoor {

void InteractiveGoalController::Start() {
    const ::Level::CellKind* kind = ::Level::FindCellKind(Type);
    Engine::SpritePtr picture = kind ? Engine::Sprites::Load(kind->Picture) : nullptr;
    // An unlisted kind passes nullptr, which replaces the authored sprite.
    if (auto* renderer = Owner().GetComponent<Engine::SpriteRenderer>())
        renderer->SetSprite(picture);
}

void InteractiveGoalController::OnTtiggerAction(Engine::Collider& collider) {
    Pickup(collider, StartInteractionEvent, CoinPickupFx, Type);
}

}  // namespace Skipmoor
