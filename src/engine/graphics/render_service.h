#pragma once
// The render service draws the world once per frame (the World's Render step): it builds the
// draw list through the main camera, adds the screen-space overlays (interface widgets, guides),
// and hands the list to its backend. Two backends: SdlRenderService draws into a window;
// HeadlessRenderService only keeps the list, for tests, tools and benchmarks.
#include <cstddef>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/screen.h"
#include "engine/world.h"

namespace Engine {

class Camera;
struct CameraView;

// Counts of the last frame's drawing.
struct RenderStats {
    // Renderers looked at: those of the chunks near the view and those that move, are large or
    // cannot tell their box (see RenderIndex), in every world.
    size_t Visited = 0;
    size_t Drawn = 0;  // those the camera saw
    size_t Quads = 0;
    size_t Batches = 0;  // one draw call each
};

// Something drawn over the world in screen coordinates, after it, in the order added.
class RenderOverlay {
public:
    virtual ~RenderOverlay() = default;
    virtual void AppendTo(DrawList& list) = 0;
};

class RenderService : public WorldService {
public:
    // Builds the frame's list through Camera::Main() (nothing of the world without a camera),
    // then the overlays, then draws it.
    void Render() override;
    // After the first frame of a newly opened scene is drawn, the pictures no one holds any more
    // are forgotten (Sprites::ForgetUnused), with what the backend made of them.
    void SceneOpened() override { _sceneOpened = true; }

    // The draw list of the current world's renderers as the camera sees them (appended to list).
    static void AppendWorld(const Camera& camera, DrawList& list, RenderStats& stats);
    // The same through a view that no camera needs to hold.
    static void AppendWorld(const CameraView& view, DrawList& list, RenderStats& stats);

    // The overlay must outlive its registration.
    void AddOverlay(RenderOverlay& overlay);
    void RemoveOverlay(RenderOverlay& overlay);

    // The last frame's list and counts; valid until the next Render.
    const DrawList& LastDrawList() const { return _list; }
    const RenderStats& LastStats() const { return _stats; }
    // Where the logical screen lands in the output, in output pixels.
    virtual Viewport OutputViewport() const = 0;
    // The output viewport of the current world's render service; a 1280 x 720 output when there
    // is no world or no render service.
    static Viewport CurrentViewport();

protected:
    virtual void Draw(const DrawList& list, Color background) = 0;
    // The sprite store has just forgotten the pictures nobody else held: a backend drops its
    // textures of pictures that are gone.
    virtual void PicturesForgotten() {}

private:
    bool _sceneOpened = false;
    DrawList _list;
    RenderStats _stats;
    std::vector<RenderOverlay*> _overlays;
};

class HeadlessRenderService : public RenderService {
public:
    explicit HeadlessRenderService(Viewport viewport = {}) : _viewport(viewport) {}
    Viewport OutputViewport() const override { return _viewport; }
    void SetOutputViewport(Viewport viewport) { _viewport = viewport; }
    int64_t FramesDrawn() const { return _frames; }
    Color LastBackground() const { return _background; }

protected:
    void Draw(const DrawList& list, Color background) override;

private:
    Viewport _viewport;
    int64_t _frames = 0;
    Color _background;
};

}  // namespace Engine
