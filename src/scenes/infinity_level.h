#pragma once
// The level scene, added at every attempt: the level's root object, the player and the level
// builder with every template it clones.
#include "engine/world.h"

namespace Skipmoor {

inline constexpr const char* INFINITY_LEVEL_SCENE = "Infinity_level";

// Builds the scene's objects into the scene being built.
void BuildInfinityLevel(Engine::World& world);
// Registers the builder under INFINITY_LEVEL_SCENE.
void RegisterInfinityLevel();

}  // namespace Skipmoor
