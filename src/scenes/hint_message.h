#pragma once
// The sign's message box of the gameplay scene, for the scenes that show it.
#include "engine/scene_object.h"
#include "game_ui/panels.h"

namespace Skipmoor {

// The box under the HUD, hidden until shown; its text wraps to fit it.
HintMessagePanel& BuildHintMessage(Engine::SceneObject& canvas);

}  // namespace Skipmoor
