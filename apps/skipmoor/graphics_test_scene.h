#pragma once
// A scene that shows the drawing at work: a backdrop, a tiled ground, an animated sheet, a line,
// and a marker that answers keys (colour) and clicks (moves to the pointer).
namespace Skipmoor {

inline constexpr const char* GRAPHICS_TEST_SCENE = "GraphicsTest";

// Registers the scene under GRAPHICS_TEST_SCENE.
void RegisterGraphicsTestScene();

}  // namespace Skipmoor
