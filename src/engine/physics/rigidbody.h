#pragma once
// A rigid body: the object it sits on moves as one piece with every collider on it and on its
// children (down to the next rigid body). Dynamic bodies feel gravity and contacts, kinematic
// bodies move only at the velocity they are given, static bodies do not move by themselves.
//
// After every physics step the body writes its pose into the object's transform; a transform
// set by code (a teleport) moves the body at the next step. Between steps the transform shows
// the pose interpolated between the last two physics states, so that drawing is smooth.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/physics/physics_link.h"
#include "engine/scene_object.h"

namespace Engine {

enum class BodyType { Dynamic = 0, Kinematic = 1, Static = 2 };

// Where a body is and how it moves, between frames.
struct BodyMotion {
    Vec2 Position;
    float Angle = 0.0f;  // radians
    Vec2 Velocity;
    float AngularVelocity = 0.0f;
    bool Awake = true;
};

class Rigidbody : public Component {
    SKIPMOOR_COMPONENT(Rigidbody)
public:
    BodyType Type() const { return _type; }
    void SetType(BodyType type);
    // Multiplies the world's gravity for this body; 0 floats, 1 is the default.
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    // A frozen body never turns, whatever hits it (characters).
    bool FreezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);
    // A body with its x frozen keeps its horizontal position and ends every physics step with a
    // horizontal speed of exactly 0, whatever pushes it sideways (a character standing still on
    // the corner of a ledge); it still falls and is still pushed up and down.
    bool FreezePositionX() const { return _freezePositionX; }
    void SetFreezePositionX(bool freeze) { _freezePositionX = freeze; }

    // Linear velocity in units per second.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    // Position of the body after the latest physics step (not the interpolated drawing pose).
    Vec2 Position() const;

    // Between frames: the body's motion, and putting a motion back, as if the body had been
    // there all along (no interpolation from where it was, no teleport at the next step).
    BodyMotion Motion() const;
    void SetMotion(const BodyMotion& motion);

    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class PhysicsService;

    BodyType _type = BodyType::Dynamic;
    float _gravityScale = 1.0f;
    bool _freezeRotation = false;
    bool _freezePositionX = false;
    Vec2 _velocity;  // until the body exists
    PhysicsLink<detail::BodyRecord> _link;
};

}  // namespace Engine
