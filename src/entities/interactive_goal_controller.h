#pragma once
// A goal item. The level builder writes the item's kind into the goal template before cloning it.
#include "level_content/level_enums.h"
#include "platform/component.h"

namespace Skipmoor {

class InteractiveGoalController : public Engine::Component {
    SKIPMOOR_COMPONENT(InteractiveGoalController)
public:
    // One of the goal kinds, Food (200) to BossDog (209).
    ::Level::Enums::LevelItemType Type = ::Level::Enums::LevelItemType::Food;
};

}  // namespace Skipmoor
