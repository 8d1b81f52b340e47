#pragma once
// "GraphPreview": a developer scene that shows a grown level graph; Space or Enter grows another.

namespace Skipmoor {

inline constexpr const char* GRAPH_PREVIEW_SCENE = "GraphPreview";

// Registers the scene with the engine's scene registry; safe to call more than once.
void RegisterGraphPreviewScene();

}  // namespace Skipmoor
