#pragma once
// A developer scene for playing one level on its own (skipmoor --level N): the on-screen
// controls and the level scene, restarted when the player dies or falls out of the level and
// followed by the next level number at the goal flag. Input is on from the first frame.
#include "engine/world.h"

namespace Skipmoor {

inline constexpr const char* LEVEL_PLAYTEST_SCENE = "LevelPlaytest";

void RegisterLevelPlaytestScene();

}  // namespace Skipmoor
