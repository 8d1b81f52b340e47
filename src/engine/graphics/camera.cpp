/*
 * Maps world points to the logical screen and back, and picks the main camera of the current
 * world. The constructors enter each camera in one shared list and the destructor takes it out, so
 * Main() searches living cameras only. View() freezes position, lens and screen size into a
 * CameraView that does the projecting, and ScreenToWorld() inverts it with the same scale.
 */
#include "engine/graphics/camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/graphics/live_list.h"
#include "engine/graphics/render_service.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "engine/world.h"

namespace Engine {
namespace {

constexpr float HALF_HEIGHT = Screen::HEIGHT * 0.5f;

uint64_t NextCameraSerial() {
    static uint64_t next = 0;
    return ++next;
}

}  // namespace

// Every camera that exists, for the search of the main one.
struct CameraList {
    static detail::LiveList<Camera, &Camera::_listSlot>& Get() {
        static detail::LiveList<Camera, &Camera::_listSlot> list;
        return list;
    }
};

Camera::Camera() : _serial(NextCameraSerial()) { CameraList::Get().Add(*this); }

// A copy takes a new serial and its own list entry, so it counts as newer than its source when
// priorities tie. A field added to the class must also be added here by hand.
Camera::Camera(const Camera& other)
    : Component(other),
      _orthographic(other._orthographic),
      _fieldOfView(other._fieldOfView),
      _orthographicSize(other._orthographicSize),
      _nearClip(other._nearClip),
      _background(other._background),
      _priority(other._priority),
      _serial(NextCameraSerial()) {
    CameraList::Get().Add(*this);
}

Camera::~Camera() { CameraList::Get().Remove(*this); }

// The limits keep the tangent of the half angle finite and above zero; at 0 degrees Project()
// would divide by a half-height of zero.
void Camera::SetFieldOfView(float degrees) { _fieldOfView = std::clamp(degrees, 1.0f, 179.0f); }

CameraView Camera::View() const {
    return {Owner().Position(),
            _orthographic,
            std::tan(_fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f),
            _orthographicSize,
            _nearClip,
            RenderService::CurrentViewport().ScreenSize()};
}

float Camera::HalfHeightAt(float depth) const { return View().HalfHeightAt(depth); }

Vec3 Camera::WorldToScreen(Vec3 world) const { return View().Project(world); }

Vec3 Camera::ScreenToWorld(Vec2 screen, float planeZ) const {
    Vec3 eye = Owner().Position();
    float depth = planeZ - eye.z;
    if (!_orthographic && depth <= 0.0f) return {eye.x, eye.y, planeZ};
    // At 60 degrees and depth 10, half the height is 10 * tan(30 degrees) = 5.77 units, spread
    // over HALF_HEIGHT pixels.
    float unitsPerPixel = HalfHeightAt(depth) / HALF_HEIGHT;
    Vec2 centre = RenderService::CurrentViewport().ScreenSize() * 0.5f;
    return {eye.x + (screen.x - centre.x) * unitsPerPixel,
            eye.y + (screen.y - centre.y) * unitsPerPixel, planeZ};
}

// For a perspective view and a plane at or behind the camera, both corners become the same point
// and the rectangle has no size.
Rect Camera::VisibleArea(float planeZ) const {
    Vec3 min = ScreenToWorld({0.0f, 0.0f}, planeZ);
    Vec3 max = ScreenToWorld(RenderService::CurrentViewport().ScreenSize(), planeZ);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

int Camera::PixelWidth() const {
    Viewport viewport = RenderService::CurrentViewport();
    return static_cast<int>(std::lround(viewport.ScreenSize().x * viewport.Scale()));
}

int Camera::PixelHeight() const {
    Viewport viewport = RenderService::CurrentViewport();
    return static_cast<int>(std::lround(viewport.ScreenSize().y * viewport.Scale()));
}

Camera* Camera::Main() {
    if (!World::HasCurrent()) return nullptr;
    World* world = &World::Current();
    Camera* best = nullptr;
    for (Camera* camera : CameraList::Get().Items()) {
        if (!camera->IsActiveAndEnabled()) continue;
        Scene* scene = camera->Owner().GetScene();
        // The list holds the cameras of all worlds, so those outside the current one are passed
        // over here.
        if (!scene || scene->GetWorld() != world) continue;
        if (!best || camera->_priority > best->_priority ||
            (camera->_priority == best->_priority && camera->_serial > best->_serial))
            best = camera;
    }
    return best;
}

}  // namespace Engine
