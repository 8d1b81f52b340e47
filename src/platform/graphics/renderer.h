#pragma once
// The base of everything drawn in the world through the main camera. Each frame the render
// service gathers the enabled renderers on active objects, orders them by sorting order (lower
// first), then farther first (larger world z first), then by image so that equal neighbours
// share one batch, then by creation, and lets each append its triangles to the draw list.
#include <cstdint>
#include <memory>

#include "platform/component.h"
#include "platform/graphics/image.h"
#include "platform/math.h"

namespace Engine {

class Camera;
class DrawList;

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
    virtual bool AppendTo(DrawList& list, const Camera& camera) const = 0;
    // The image its triangles use (nullptr: plain colour), for ordering into batches.
    virtual const Image* BatchImage() const = 0;
    // World z that orders renderers of one sorting order: larger z is drawn first.
    virtual float Depth() const;

    // Creation order over the run; the last tie-breaker of the drawing order.
    uint64_t Serial() const { return _serial; }

private:
    friend class RendererRegistry;
    bool _enabled = true;
    int _sortingOrder = 0;
    Engine::Color _color;
    uint64_t _serial;
    size_t _registryIndex;
};

// Every renderer that exists (in scenes and in templates), for the render service.
class RendererRegistry {
public:
    static const std::vector<Renderer*>& All();

private:
    friend class Renderer;
    static void Add(Renderer& renderer);
    static void Remove(Renderer& renderer);
};

}  // namespace Engine
