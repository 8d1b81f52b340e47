#pragma once
// Colliders: the shapes of an object for contacts and queries. A collider belongs to the
// nearest rigid body on its object or an ancestor; without one it is static ground. A trigger
// collider reports entries and exits instead of pushing back.
//
// Shapes follow the object's transform: offset and size are in the object's local space, so
// a negative x scale mirrors them and a scale of 2 doubles them.
//
// Contact hooks (OnTriggerEnter, OnTriggerExit, OnCollisionEnter) reach every component of
// both objects, and of the objects carrying their rigid bodies, after the physics step that
// found them. Entry and exit are counted per pair of colliders: an object with two colliders
// entering one trigger enters twice. A contact whose collider has been destroyed is dropped.
#include <array>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/physics/physics_link.h"
#include "engine/scene_object.h"

namespace Engine {

class Rigidbody;

// One convex piece of a collider in its object's local space: a polygon of up to eight points
// (counter-clockwise) or a circle.
struct ColliderShape {
    enum class Kind { Polygon, Circle };
    Kind Type = Kind::Polygon;
    std::array<Vec2, 8> Points{};
    int PointCount = 0;
    Vec2 Center;
    float Radius = 0.0f;
};

// What OnCollisionEnter receives; valid during the call only.
struct Collision {
    Collider& Other;
    // Unit normal of the contact, pointing from the other collider towards this one.
    Vec2 Normal;
    // Velocity of this collider's body minus the other's at the contact point, when it began.
    Vec2 RelativeVelocity;
};

class Collider : public Component {
public:
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);
    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger);
    // Coulomb friction, 0 for a slippery character, 0.4 by default. Two touching colliders use
    // the geometric mean of theirs, so a collider of 0 slides on anything.
    float Friction() const { return _friction; }
    void SetFriction(float friction);
    // A collider used by a composite adds its shapes to the nearest CompositeCollider on its
    // object or an ancestor instead of taking part on its own (see composite_collider.h). Without
    // a composite above it, it takes part on its own.
    bool UsedByComposite() const { return _usedByComposite; }
    void SetUsedByComposite(bool used);

    // The rigid body this collider moves with, or nullptr for static ground.
    Rigidbody* AttachedRigidbody() const;

    // The convex pieces of this collider in its object's local space.
    virtual std::vector<ColliderShape> Shapes() const = 0;

    void OnCreate() override;
    void OnDestroy() override;
    // Its object or an ancestor moved or changed: the next physics step follows.
    void OwnerChanged() override;

protected:
    Collider() = default;
    Collider(const Collider&) = default;
    // Rebuilds the collider's shapes at the next physics step.
    void ShapeChanged();

private:
    friend class PhysicsService;

    Vec2 _offset;
    bool _trigger = false;
    bool _usedByComposite = false;
    float _friction = 0.4f;
    unsigned _shapeVersion = 0;
    PhysicsLink<detail::ColliderRecord> _link;
};

// An axis-aligned box of the given size, centred on the offset.
class BoxCollider : public Collider {
    SKIPMOOR_COMPONENT(BoxCollider)
public:
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);
    std::vector<ColliderShape> Shapes() const override;

private:
    Vec2 _size{1.0f, 1.0f};
};

class CircleCollider : public Collider {
    SKIPMOOR_COMPONENT(CircleCollider)
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    std::vector<ColliderShape> Shapes() const override;

private:
    float _radius = 0.5f;
};

// A box with round ends, the usual body of a character: its round foot rolls over the seams
// of a floor made of separate blocks. Upright when the size is taller than wide, lying down
// otherwise; a square size is a circle.
class CapsuleCollider : public Collider {
    SKIPMOOR_COMPONENT(CapsuleCollider)
public:
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);
    std::vector<ColliderShape> Shapes() const override;

private:
    Vec2 _size{0.5f, 1.0f};
};

}  // namespace Engine
