#pragma once
// A goal item: a one-shot collectible whose picture and pickup follow its kind. The level builder
// writes the kind into the goal template before cloning it.
#include "entities/interactive_object_controller.h"
#include "game_core/level_enums.h"

namespace Skipmoor {

class InteractiveGoalController : public InteractiveObjectController {
    SKIPMOOR_COMPONENT(InteractiveGoalController)
public:
    using StartInteractionDelegate = void(::Level::Enums::LevelItemType);
    Clip CoinPickupFx;
    // One of the goal kinds, Food (200) to BossDog (209).
    ::Level::Enums::LevelItemType Type = ::Level::Enums::LevelItemType::Food;
    static inline EventOf<StartInteractionDelegate> StartInteractionEvent;

    // Shows the picture of its kind (game_core/cell_kinds.h) on the object's own renderer.
    void Start() override;
    void OnTtiggerAction(Engine::Collider& collider) override;
    // Removes the item with no event and no sound.
    void Die() { Vanish(); }
};

}  // namespace Skipmoor
