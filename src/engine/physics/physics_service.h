#pragma once
// The simulation of one world: add it to the World once and the physics components of that
// world's scenes take part in it.
//
//   world.AddService(std::make_unique<PhysicsService>());
//
// Each frame: BeginFrame puts the bodies' physics poses back into their transforms (so that
// FixedUpdate reads them); each fixed step moves bodies set by code and the colliders whose
// objects changed since the last step (a collider watches its object: still ground costs a step
// nothing), steps the simulation,
// writes the new poses into the transforms and then delivers the contacts the step found;
// AfterPhysics writes the pose interpolated between the last two physics states, which the
// frame's Update, LateUpdate and drawing see. A frozen world (time scale 0) runs no step.
// Components created in a world without a PhysicsService stay out of any simulation.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/physics/physics.h"
#include "engine/world.h"

namespace Engine {

class Collider;
class Rigidbody;
struct BodyMotion;

class PhysicsService : public WorldService {
public:
    PhysicsService();
    ~PhysicsService() override;

    void BeginFrame() override;
    void PhysicsStep(float seconds) override;
    void AfterPhysics(float interpolation) override;
    // From here on the components that go are only let go of, and queries find nothing: the
    // simulation is freed in one piece with the service. Taking every piece out one by one right
    // after a build costs Box2D time in the square of the pieces added since the last step.
    void WorldClosing() override;

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);
    Collider* OverlapCircle(Vec2 point, float radius, uint32_t mask) const;
    Collider* OverlapPoint(Vec2 point, uint32_t mask) const;
    std::vector<NearCollider> CollidersNear(Vec2 centre, float radius, float reach,
                                            uint32_t mask) const;
    // Bodies in the simulation, each static collider without a rigid body counting as one
    // (a composite collider is one, its members none).
    size_t BodyCount() const;
    // Convex pieces in the simulation: one per shape of every collider taking part.
    size_t FixtureCount() const;
    // Colliders the latest step looked at to bring them up to date (those whose objects changed).
    size_t StepPushedColliders() const;

    // Called by the components as they come and go.
    void AddBody(Rigidbody& rigidbody);
    void RemoveBody(Rigidbody& rigidbody);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    // Its object, an ancestor or its shape changed: it is brought up to date at the next push.
    void ColliderChanged(Collider& collider);
    void BodySettingsChanged(Rigidbody& rigidbody);
    // Puts a body where the motion says, its transform with it (Rigidbody::SetMotion).
    void PlaceBody(Rigidbody& rigidbody, const BodyMotion& motion);

    // The service of the world an object lives in, or nullptr.
    static PhysicsService* Of(const SceneObject& object);

    class Impl;

private:
    std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
