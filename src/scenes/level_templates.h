#pragma once
// The level scene's authored behaviour: the physics layers and their matrix, the level object's
// values, the player, and the colliders, layers, controllers and sounds of the builder's
// templates.
#include "engine/scene_object.h"
#include "level_content/level_generate.h"

namespace Skipmoor {

// The project's physics layers. Only the player reaches the collectibles, the goal flag and the
// signs, so no enemy spends a coin or ends a level.
namespace Layers {
inline constexpr int SOLID = 8;
inline constexpr int PLAYER = 9;
inline constexpr int ENEMY = 10;
inline constexpr int HAZARD = 11;
inline constexpr int PICKUP = 12;
}  // namespace Layers

// Drawing orders of the level's pictures: the pieces at 0 (the spikes' points at 1), the player
// in front of them all.
inline constexpr int PLAYER_SORTING_ORDER = 2;

// Names the layers and fills the collision matrix; the same every call.
void DefinePhysicsLayers();

// The level object's values: 60 seconds, gravity -30, the level music and the camera backdrop.
void SetUpLevelObject(Engine::SceneObject& level);
// The player's character on its object "Player": body, capsule, feet probe, pictures and
// animations, jump sound.
void SetUpPlayer(Engine::SceneObject& player);
// The walking enemy and the treasure stand on their feet: their root is the point the builder
// places at the floor, their picture is lifted above it.
Engine::Prefab EnemyPiece();
Engine::Prefab TreasurePiece();
// Adds colliders, layers, controllers and sounds to the builder's other templates.
void AddPieceBehaviour(Level_generate& builder);
// Makes the ground blocks cloned below the object one collider on the Solid layer: runs of
// blocks are single boxes, so that a floor has no seams and the level few bodies. Blocks placed
// elsewhere keep a body each.
void GroundOfBlocks(Engine::SceneObject& builderObject);

}  // namespace Skipmoor
