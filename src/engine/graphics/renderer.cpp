/*
 * Ties each renderer's lifetime to the render index and holds the visibility tests that drawing
 * relies on. Constructors register, the destructor unregisters, and changes to the object or the
 * box are passed on in between. The projection helpers answer cautiously: they compare bounding
 * rectangles, so they may let through something that is not seen after all.
 */
#include "engine/graphics/renderer.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/graphics/render_index.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "engine/world.h"

namespace Engine {
namespace {
uint64_t NextRendererSerial() {
    static uint64_t next = 0;
    return ++next;
}
}  // namespace

Renderer::Renderer() : _serial(NextRendererSerial()) { RenderIndex::Instance().Add(*this); }

// A copy takes the settings but neither the serial nor the place in the index: it gets a new
// serial and registers itself as a separate renderer. The derived part does not exist yet at this
// point, so a virtual call made during Add would reach Renderer's own versions.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      _enabled(other._enabled),
      _sortingOrder(other._sortingOrder),
      _color(other._color),
      _serial(NextRendererSerial()) {
    RenderIndex::Instance().Add(*this);
}

Renderer::~Renderer() { RenderIndex::Instance().Remove(*this); }

void Renderer::OwnerChanged() { RenderIndex::Instance().Unsettle(*this); }

void Renderer::BoxChanged() { RenderIndex::Instance().BoxChanged(*this); }

float Renderer::Depth() const { return Owner().Position().z; }

bool Renderer::IsDrawnInCurrentWorld() const {
    if (!_enabled || !IsActiveAndEnabled() || !World::HasCurrent()) return false;
    Scene* scene = Owner().GetScene();
    return scene && scene->GetWorld() == &World::Current();
}

// One corner before the near clip rejects the whole quad, as nothing is cut at the clip. On that
// early return the later entries of screen are left unwritten.
bool Renderer::ProjectQuad(const CameraView& camera, const std::array<Vec3, 4>& world,
                           std::array<Vec2, 4>& screen) {
    for (size_t i = 0; i < 4; ++i) {
        Vec3 point = camera.Project(world[i]);
        if (point.z < camera.NearClip) return false;
        screen[i] = point.XY();
    }
    return QuadOnScreen(screen, camera.ScreenSize);
}

bool Renderer::BoxMayShow(const CameraView& camera, Vec3 min, Vec3 max) {
    // At one depth the box projects to the rectangle between its projected corners; between two
    // depths each point moves monotonically, so the nearest and farthest faces bound it all.
    std::array<Vec2, 4> screen;
    size_t corner = 0;
    for (float z : {min.z, max.z}) {
        for (Vec3 point : {Vec3{min.x, min.y, z}, Vec3{max.x, max.y, z}}) {
            Vec3 projected = camera.Project(point);
            if (projected.z < camera.NearClip) return true;
            screen[corner++] = projected.XY();
        }
    }
    return QuadOnScreen(screen, camera.ScreenSize);
}

// Edges count as on screen: on a screen 1280 wide, a quad spanning x -50 to 0 passes and one
// spanning -50 to -1 does not.
bool Renderer::QuadOnScreen(const std::array<Vec2, 4>& screen, Vec2 screenSize) {
    Vec2 low = screen[0], high = screen[0];
    for (const Vec2& point : screen) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return high.x >= 0.0f && high.y >= 0.0f && low.x <= screenSize.x && low.y <= screenSize.y;
}

}  // namespace Engine
