#pragma once
// The music and sound switches as a designer places them, on the title and the pause menu.
#include "engine/scene_object.h"
#include "flow/sound_switches.h"
#include "game_ui/ui_kit.h"

namespace Skipmoor {

// MusicButton and SoundButton at their places in the parent, run by a SoundSwitches on it.
SoundSwitches& SoundSwitchButtons(Engine::SceneObject& parent, const UiKit::Place& music,
                                  const UiKit::Place& sound);

}  // namespace Skipmoor
