#pragma once
// The base of everything drawn in the world through the main camera. Each frame the render
// service gathers the enabled renderers on active objects that may show (through the render
// index, which looks only near the view), orders them by sorting order (lower
// first), then farther first (larger world z first), then by image so that equal neighbours
// share one batch, then by creation, and lets each append its triangles to the draw list.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/math.h"

namespace Engine {

struct CameraView;
class DrawList;
class RenderIndex;
namespace detail {
struct RenderChunk;
}

class Renderer : public Component {
public:
    Renderer();
    Renderer(const Renderer& other);
    ~Renderer() override;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    // Lower orders are drawn first (behind). Default 0.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // Multiplies the picture's colours; (1, 1, 1, 1) leaves them as they are.
    Engine::Color GetColor() const { return _color; }
    void SetColor(Engine::Color color) { _color = color; }

    // Appends what the camera sees of this renderer; false when nothing of it is visible.
    virtual bool AppendTo(DrawList& list, const CameraView& camera) const = 0;
    // Whether any of it may show through the view: false only when it surely lies off the
    // screen, so that drawing drops it before ordering the rest. Renderers that cannot tell
    // cheaply say true and let AppendTo decide.
    virtual bool MayShow(const CameraView& /*camera*/) const { return true; }
    // A world box that holds all it may draw, when it can tell cheaply from its object's transform
    // and its own settings; nothing otherwise. A renderer with a box tells BoxChanged whenever a
    // setting of its own changes the box; its object's changes reach it by themselves.
    virtual std::optional<Bounds> WorldBox() const { return std::nullopt; }
    // The image its triangles use (nullptr: plain colour), for ordering into batches.
    virtual const Image* BatchImage() const = 0;
    // World z that orders renderers of one sorting order: larger z is drawn first.
    virtual float Depth() const;

    // Creation order over the run; the last tie-breaker of the drawing order.
    uint64_t Serial() const { return _serial; }
    // Whether this renderer takes part in drawing the current world (enabled, on an active
    // object of one of its scenes; templates never do).
    bool IsDrawnInCurrentWorld() const;

    // Projects a world quad (bottom-left, bottom-right, top-right, top-left) onto the screen;
    // false when a corner is nearer than the camera's near clip or the quad lies off screen.
    static bool ProjectQuad(const CameraView& camera, const std::array<Vec3, 4>& world,
                            std::array<Vec2, 4>& screen);
    // Whether a world box may show through the view (true when part of it is nearer than the
    // near clip: the caller decides then).
    static bool BoxMayShow(const CameraView& camera, Vec3 min, Vec3 max);
    // Whether any part of the box around a screen quad lies on a screen of a size (logical pixels).
    static bool QuadOnScreen(const std::array<Vec2, 4>& screen, Vec2 screenSize);

    // Its object or an ancestor changed: the render index looks at it every frame for a while.
    void OwnerChanged() override;

protected:
    void BoxChanged();

private:
    friend class RenderIndex;
    bool _enabled = true;
    int _sortingOrder = 0;
    Engine::Color _color;
    uint64_t _serial;
    // Its place in the render index: a chunk and the slot there, or the list (no chunk).
    detail::RenderChunk* _chunk = nullptr;
    size_t _indexSlot = 0;
};

}  // namespace Engine
