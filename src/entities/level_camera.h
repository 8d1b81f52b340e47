#pragma once
// The camera that follows the player: after every frame it jumps to the target's position plus
// Offset, with no smoothing. With the level's offset (0, 1, -15.8) and the default depth it
// stands one unit above the player at z = -16.8. An optional clamp keeps the view inside the
// level's rectangle. Adding one to an object adds the camera view it needs.
#include "engine/component.h"
#include "engine/graphics/camera.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/scene_object.h"

namespace Skipmoor {

class LevelCamera : public Engine::Component {
    SKIPMOOR_COMPONENT(LevelCamera)
public:
    static constexpr float FIELD_OF_VIEW = 28.0f;

    Engine::Ref<Engine::SceneObject> Target;
    Engine::Vec3 Offset;
    // z of the follow position before Offset is added.
    float depth = -1.0f;

    // Fetches (or adds) the camera view and makes it a perspective one of FIELD_OF_VIEW degrees.
    void OnCreate() override;
    void LateUpdate() override;
    // Outlines the level bounds at z = 0.
    void OnDrawGuides() override;

    // Aims at t and moves there at once, keeping the camera's own z before Offset.
    void SetTarget(Engine::SceneObject* t);
    Engine::Camera* Camera() const { return _camera.Get(); }

    // The clamp: the level's area and the visible area around the camera position, both in
    // world units; it applies while UseBoundRestrictions is on.
    void SetBoundRestrictions(Engine::Rect levelBounds, Engine::Rect screenExtents, bool use);
    Engine::Vec3 ApplyBoundRestrictions(Engine::Vec3 position) const;

private:
    Engine::Rect _levelBounds;
    Engine::Rect _screenExtents;
    Engine::Ref<Engine::Camera> _camera;
    bool _useBoundRestrictions = false;
};

}  // namespace Skipmoor
