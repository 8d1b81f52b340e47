#pragma once
// Private to the physics module: what the simulation keeps for each component. Box2D's types
// never leave src/engine/physics/.
#include <box2d/box2d.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Collider;
class Rigidbody;

namespace detail {

struct Pose {
    b2Vec2 Position{0.0f, 0.0f};
    float Angle = 0.0f;  // radians
    bool operator==(const Pose& o) const { return Position == o.Position && Angle == o.Angle; }
};

// An affine map of the plane: a local point (x, y) goes to Origin + X * x + Y * y.
struct Frame {
    b2Vec2 Origin{0.0f, 0.0f};
    b2Vec2 X{1.0f, 0.0f};
    b2Vec2 Y{0.0f, 1.0f};
    b2Vec2 Apply(b2Vec2 p) const { return Origin + p.x * X + p.y * Y; }
};

struct BodyRecord;

struct ColliderRecord {
    Collider* Component = nullptr;
    BodyRecord* Attached = nullptr;  // nullptr: static ground on a body of its own
    // The composite this member adds its shapes to; a member has no body or fixtures.
    ColliderRecord* Composite = nullptr;
    b2Body* Body = nullptr;
    std::vector<b2Fixture*> Fixtures;
    Frame Shape;  // object's local space -> body space, as the fixtures were built
    unsigned ShapeVersion = 0;
    uint64_t Stamp = 0;  // transform stamp seen at the last sync
    int Layer = 0;
    bool Enabled = false;    // the object was active when the fixtures were built
    bool Changed = false;    // on the list of colliders to bring up to date at the next step
    size_t ChangedSlot = 0;  // its place on that list
    size_t Index = 0;
};

struct BodyRecord {
    Rigidbody* Component = nullptr;
    b2Body* Body = nullptr;
    std::vector<ColliderRecord*> Colliders;
    Pose Previous;              // physics state before the latest step
    Pose Current;               // physics state after it
    Pose Shown;                 // the pose last written into the transform
    Pose Written;               // the transform's pose read back right after that write
    uint64_t WrittenStamp = 0;  // the transform stamp right after that write
    float HeldX = 0.0f;         // x before the step under way, for a frozen x
    size_t Index = 0;
};

// Fixtures point at their collider's record, which lives until its fixtures are gone.
inline ColliderRecord& RecordOf(const b2Fixture& fixture) {
    // Box2D offers no const accessor for user data; reading it changes nothing. It keeps the
    // user data as an integer.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    return *reinterpret_cast<ColliderRecord*>(
        const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}
inline Collider& ColliderOf(const b2Fixture& fixture) { return *RecordOf(fixture).Component; }

// Whether a contact of a moving body with static ground pushes against a face or corner that
// continues into another static solid: a seam inside a floor made of separate blocks.
bool IsInternalSeam(b2Contact& contact, const b2World& world, b2ContactFilter& filter);

}  // namespace detail
}  // namespace Engine
