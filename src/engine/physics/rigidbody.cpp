/*
 * Keeps a body's settings in the component and tells the world's physics service, if there is one,
 * when they change. OnCreate and OnDestroy enter the body there and take it out. While _link
 * yields a record, its Box2D body answers the getters; otherwise they fall back to the stored
 * velocity and the object's own transform.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/box2d_records.h"
#include "engine/physics/physics_service.h"

namespace Engine {

// The field is written before the service is told, since the call hands over the component and no
// new value.
void Rigidbody::SetType(BodyType type) {
    _type = type;
    if (PhysicsService* service = PhysicsService::Of(Owner())) service->BodySettingsChanged(*this);
}

void Rigidbody::SetGravityScale(float scale) {
    _gravityScale = scale;
    if (PhysicsService* service = PhysicsService::Of(Owner())) service->BodySettingsChanged(*this);
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    if (PhysicsService* service = PhysicsService::Of(Owner())) service->BodySettingsChanged(*this);
}

Vec2 Rigidbody::Velocity() const {
    // Gravity and contacts change the live body's speed, so _velocity answers only when there is
    // no record.
    const detail::BodyRecord* record = _link.Get();
    if (!record) return _velocity;
    b2Vec2 velocity = record->Body->GetLinearVelocity();
    return {velocity.x, velocity.y};
}

void Rigidbody::SetVelocity(Vec2 velocity) {
    _velocity = velocity;
    if (detail::BodyRecord* record = _link.Get())
        record->Body->SetLinearVelocity({velocity.x, velocity.y});
}

Vec2 Rigidbody::Position() const {
    const detail::BodyRecord* record = _link.Get();
    if (!record) return Owner().Position().XY();
    b2Vec2 position = record->Body->GetPosition();
    return {position.x, position.y};
}

BodyMotion Rigidbody::Motion() const {
    const detail::BodyRecord* record = _link.Get();
    // Without a record the angle reads 0 whatever the object's rotation.
    if (!record) return {Owner().Position().XY(), 0.0f, _velocity, 0.0f, true};
    const b2Body& body = *record->Body;
    return {{body.GetPosition().x, body.GetPosition().y},
            body.GetAngle(),
            {body.GetLinearVelocity().x, body.GetLinearVelocity().y},
            body.GetAngularVelocity(),
            body.IsAwake()};
}

void Rigidbody::SetMotion(const BodyMotion& motion) {
    // Kept so that Velocity() returns it without a body; position, angle and the rest go only to
    // the service.
    _velocity = motion.Velocity;
    if (PhysicsService* service = PhysicsService::Of(Owner())) service->PlaceBody(*this, motion);
}

void Rigidbody::OnCreate() {
    if (PhysicsService* service = PhysicsService::Of(Owner())) service->AddBody(*this);
}

void Rigidbody::OnDestroy() {
    if (PhysicsService* service = PhysicsService::Of(Owner())) service->RemoveBody(*this);
}

}  // namespace Engine
