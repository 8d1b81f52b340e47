#pragma once
// The services a world of the game runs with. The window's executable adds the device services
// itself (window, drawing, sound card, the system's URI handler); tools and tests run headless.
#include "engine/world.h"

namespace Skipmoor {

// Physics and the interface: the same with a window and without.
void AddSimulationServices(Engine::World& world);
// Everything else without any device: drawing into a draw list, sound on the virtual clock,
// recorded screenshots and URIs.
void AddHeadlessServices(Engine::World& world);

}  // namespace Skipmoor
