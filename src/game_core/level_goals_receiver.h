#pragma once
// What the level start reports a loaded level's goals to: the gameplay scene controller
// implements it, and the level start finds it among the loaded scenes' components. When none is
// loaded (the level scene opened on its own) the goals are not reported.
#include <vector>

#include "game_core/level_records.h"

namespace Skipmoor {

class ILevelGoalsReceiver {
public:
    virtual ~ILevelGoalsReceiver() = default;
    // The goals of the level being started, in the order of its settings.
    virtual void SetGoals(std::vector<::Level::LevelGoal> goals) = 0;
};

}  // namespace Skipmoor
