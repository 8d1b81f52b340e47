#pragma once
// The notice line that tells the player of failures that do not stop play.
#include "engine/world.h"

namespace Skipmoor {

// Makes the notice line when the world has none yet; it lives across scene changes.
void EnsureNotices(Engine::World& world);

}  // namespace Skipmoor
