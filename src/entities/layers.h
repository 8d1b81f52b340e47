#pragma once
// The physics layers the pieces recognise each other by.
#include <string_view>

#include "engine/physics/physics.h"
#include "engine/scene_object.h"

namespace Skipmoor {

inline constexpr std::string_view SOLID_LAYER = "Solid";
inline constexpr std::string_view PLAYER_LAYER = "Player";

// Whether the object sits on the layer of that name (never, while no layer has the name).
inline bool IsOnLayer(const Engine::SceneObject& object, std::string_view name) {
    return object.Layer() == Engine::Physics::LayerNumber(name);
}

}  // namespace Skipmoor
