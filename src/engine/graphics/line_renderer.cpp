/*
 * Draws a polyline as one screen-space quad per segment. AppendTo projects the points in order,
 * widens each segment by the depth of its two ends and reports whether any quad was added. Depth
 * and AppendTo both read positions through WorldPoint, so the choice of space is made in one
 * place.
 */
#include "engine/graphics/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene_object.h"
#include "engine/screen.h"

namespace Engine {

Vec3 LineRenderer::WorldPoint(size_t index) const {
    return _worldSpace ? _positions[index] : Owner().LocalToWorld(_positions[index]);
}

float LineRenderer::Depth() const {
    if (_positions.empty()) return Renderer::Depth();
    float sum = 0.0f;
    for (size_t i = 0; i < _positions.size(); ++i) sum += WorldPoint(i).z;
    return sum / static_cast<float>(_positions.size());
}

bool LineRenderer::AppendTo(DrawList& list, const CameraView& camera) const {
    if (_positions.size() < 2 || _width <= 0.0f) return false;
    const float screenHalfHeight = Screen::HEIGHT * 0.5f;
    bool any = false;
    Vec3 from = camera.Project(WorldPoint(0));
    for (size_t i = 1; i < _positions.size(); ++i) {
        Vec3 to = camera.Project(WorldPoint(i));
        Vec2 along = to.XY() - from.XY();
        float length = along.Magnitude();
        // A segment with either end before the near plane is dropped whole, not cut; a zero length
        // would divide by zero in the normal.
        bool visible = from.z >= camera.NearClip && to.z >= camera.NearClip && length > 0.0f;
        if (visible) {
            // Half the width in screen pixels at each end's depth.
            float halfFrom = _width * 0.5f * screenHalfHeight / camera.HalfHeightAt(from.z);
            // Where half the view is 5 units high, a width of 0.1 gives 0.05 / 5, or 1% of half
            // the screen's height.
            float halfTo = _width * 0.5f * screenHalfHeight / camera.HalfHeightAt(to.z);
            Vec2 normal{-along.y / length, along.x / length};
            std::array<Vec2, 4> quad{from.XY() - normal * halfFrom, to.XY() - normal * halfTo,
                                     to.XY() + normal * halfTo, from.XY() + normal * halfFrom};
            if (QuadOnScreen(quad, camera.ScreenSize)) {
                list.AddQuad(nullptr, quad, {Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}},
                             GetColor());
                any = true;
            }
        }
        // Skipped segments advance too, so the next one starts at its own point.
        from = to;
    }
    return any;
}

}  // namespace Engine
