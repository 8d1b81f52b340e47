#pragma once
// A polyline through two or more positions, of a given width in world units, in one colour.
// Positions are in world space, or in the object's local space when UseWorldSpace is off.
#include <vector>

#include "engine/graphics/renderer.h"

namespace Engine {

class LineRenderer : public Renderer {
    SKIPMOOR_COMPONENT(LineRenderer)
public:
    const std::vector<Vec3>& Positions() const { return _positions; }
    void SetPositions(std::vector<Vec3> positions) { _positions = std::move(positions); }
    size_t PositionCount() const { return _positions.size(); }
    // Width across the line, in world units. Default 0.1.
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }
    bool UseWorldSpace() const { return _worldSpace; }
    void SetUseWorldSpace(bool worldSpace) { _worldSpace = worldSpace; }

    bool AppendTo(DrawList& list, const CameraView& camera) const override;
    const Image* BatchImage() const override { return nullptr; }
    float Depth() const override;

private:
    Vec3 WorldPoint(size_t index) const;

    std::vector<Vec3> _positions;
    float _width = 0.1f;
    bool _worldSpace = true;
};

}  // namespace Engine
