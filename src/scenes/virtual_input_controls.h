#pragma once
// The on-screen left, right and jump buttons, for the gameplay scene's canvas.
#include "engine/scene_object.h"
#include "entities/virtual_input_panel.h"

namespace Skipmoor {

// Makes the panel "VirtualInput" with its three buttons under a canvas object (or any object
// below one) and binds their press and release to the panel's handlers. The hit areas are larger
// than the pictures, left and right meet without a gap, and everything keeps a safe margin from
// the screen's edges, clear of a phone's rounded corners and notch. The pictures fade while a
// keyboard or a gamepad is in use.
VirtualInputPanel& BuildVirtualInputPanel(Engine::SceneObject& canvas);

}  // namespace Skipmoor
