#pragma once
// The camera view: where the world is seen from and how it maps onto the logical screen
// (at least Screen::WIDTH x Screen::HEIGHT in the window's shape, origin bottom-left, y up).
//
// The view looks along +z with y up from its object's world position; its rotation is not used.
// Perspective: a point at depth d = point.z - camera.z in front of the camera lands at
//   screen = centre + (point.xy - camera.xy) / (d * tan(fieldOfView / 2)) * Screen::HEIGHT / 2,
// so the designed 16:9 area shows a height of 2 * d * tan(fieldOfView / 2) at depth d, and a
// wider or taller screen shows more around it at the same scale. Orthographic: the designed
// area's height is 2 * OrthographicSize at any depth.
// The level camera stands at z = -16.8 with a field of view of 28 degrees.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/screen.h"

namespace Engine {

// A world-space rectangle: x and y of its bottom-left corner, width and height (units).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    constexpr bool operator==(const Rect&) const = default;
};

// A camera's projection frozen for one frame: where it stands and how it maps depth to scale.
struct CameraView {
    Vec3 Eye;
    bool Orthographic = false;
    float TanHalfFieldOfView = 0.0f;
    float OrthographicSize = 5.0f;
    float NearClip = 0.3f;
    // The logical screen it draws on (logical pixels).
    Vec2 ScreenSize{static_cast<float>(Screen::WIDTH), static_cast<float>(Screen::HEIGHT)};

    // As Camera::WorldToScreen.
    Vec3 Project(Vec3 world) const {
        float depth = world.z - Eye.z;
        Vec2 centre = ScreenSize * 0.5f;
        if (!Orthographic && depth <= 0.0f) return {centre.x, centre.y, depth};
        float pixelsPerUnit = Screen::HEIGHT * 0.5f / HalfHeightAt(depth);
        return {centre.x + (world.x - Eye.x) * pixelsPerUnit,
                centre.y + (world.y - Eye.y) * pixelsPerUnit, depth};
    }
    // Half the designed area's height at a depth in front of the camera (units).
    float HalfHeightAt(float depth) const {
        return Orthographic ? OrthographicSize : depth * TanHalfFieldOfView;
    }
};

class Camera : public Component {
    SKIPMOOR_COMPONENT(Camera)
public:
    Camera();
    Camera(const Camera& other);
    ~Camera() override;

    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Vertical field of view in degrees (perspective); clamped to 1..179. Default 60.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    // Half the visible height in units (orthographic). Default 5.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    // Nearest depth drawn, in units in front of the camera (perspective). Default 0.3.
    float NearClip() const { return _nearClip; }
    void SetNearClip(float depth) { _nearClip = depth; }
    // Colour of the screen behind everything drawn.
    Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Color color) { _background = color; }
    // Among active cameras the highest priority is the main one; ties go to the newest camera.
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }

    // Screen position (logical pixels) of a world point, with z = its depth in front of the
    // camera; points at depth <= 0 are behind the camera and their x and y mean nothing.
    Vec3 WorldToScreen(Vec3 world) const;
    // The world point on the plane z = planeZ that shows at a screen position; for a perspective
    // view the plane must lie in front of the camera (otherwise the camera's own x, y come back).
    Vec3 ScreenToWorld(Vec2 screen, float planeZ) const;
    // The world rectangle the whole screen shows on the plane z = planeZ.
    Rect VisibleArea(float planeZ) const;
    // Half the designed 16:9 area's height at a depth in front of the camera (units).
    float HalfHeightAt(float depth) const;
    // The projection as it stands now, for drawing many points.
    CameraView View() const;
    // Size of the picture the camera makes, in window pixels (the whole logical screen).
    int PixelWidth() const;
    int PixelHeight() const;

    // The main camera of the current world: the active camera with the highest priority, the
    // newest on a tie; nullptr when there is none.
    static Camera* Main();

private:
    friend struct CameraList;

    bool _orthographic = false;
    float _fieldOfView = 60.0f;
    float _orthographicSize = 5.0f;
    float _nearClip = 0.3f;
    Color _background{0.19f, 0.3f, 0.47f, 1.0f};
    int _priority = 0;
    uint64_t _serial;  // creation order, for ties
    size_t _listSlot = 0;
};

}  // namespace Engine
