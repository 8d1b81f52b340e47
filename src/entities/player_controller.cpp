#include "entities/player_controller.h"

#include <cmath>
#include <stdexcept>

#include "engine/physics/physics.h"
#include "engine/time.h"
#include "engine/util/log.h"
#include "entities/input_wrapper.h"
#include "entities/layers.h"

namespace Skipmoor {

void PlayerController::OnCreate() { _anim = Owner().GetComponent<Engine::Animator>(); }

void PlayerController::Update() {
    // While time stands still (the pause menu, the win screen) a press is for the menu, not a
    // jump to be made on resume: the gamepad's A both jumps and presses menu buttons.
    if (Engine::Time::TimeScale() == 0.0f) return;
    if (InputWrapper::Instance().GetUp()) _jumping = true;
}

void PlayerController::FixedUpdate() {
    Engine::Rigidbody& body = Body();
    const Engine::Vec2 velocity = body.Velocity();
    _xVel = velocity.x;
    _yVel = velocity.y;
    _grounded = IsGrounded();
    if (_groundRigidBody && !_grounded) _groundRigidBody = nullptr;

    InputWrapper& input = InputWrapper::Instance();
    float intent = 0.0f;
    if (input.GetRigth()) intent = MaxSpeed;
    else if (input.GetLeft()) intent = -MaxSpeed;
    if ((intent > 0.0f && !_facingRight) || (intent < 0.0f && _facingRight)) Flip();

    const Engine::Vec2 platform = PlatformVelocity();
    _xVel = intent + platform.x;
    if (_grounded) {
        _doubleJump = true;
        _yVel = platform.y - 0.01f;
    }
    if (_jumping) {
        if (_grounded) {
            _yVel = JumpSpeed;
            AudioPlayer::Instance().PlaySfx(JumpFx);
        } else if (_doubleJump) {
            _doubleJump = false;
            _yVel = JumpSpeed;
            AudioPlayer::Instance().PlaySfx(JumpFx);
        }
    }
    _jumping = false;
    // Standing still stays still: no contact may push the character sideways, not even the
    // corner of a ledge under its round foot.
    body.SetFreezePositionX(_grounded && _xVel == 0.0f);
    body.SetVelocity({_xVel, _yVel});
    UpdateAnimationParams();
}

bool PlayerController::IsGrounded() {
    _collider = nullptr;
    if (!GroundCheck) return false;
    const Engine::Vec2 centre = GroundCheck->Position().XY();
    // Of the solids the foot rests on, the one most nearly straight below it.
    float mostDownward = MIN_GROUND_DOWNWARD;
    for (const Engine::NearCollider& near :
         Engine::Physics::CollidersNear(centre, FootRadius, GROUND_REACH, WhatIsGround)) {
        if (!IsOnLayer(near.Found->Owner(), SOLID_LAYER)) continue;
        const Engine::Vec2 towards = near.Point - centre;
        const float length = towards.Magnitude();
        // A solid that holds the foot's centre is under it.
        const float downward = length > 0.0f ? -towards.y / length : 1.0f;
        if (downward < mostDownward) continue;
        mostDownward = downward;
        _collider = near.Found;
    }
    if (!_collider) return false;
    _groundRigidBody = _collider->Owner().GetComponent<Engine::Rigidbody>();
    return true;
}

Engine::Vec2 PlayerController::PlatformVelocity() const {
    return _groundRigidBody ? _groundRigidBody->Velocity() : Engine::Vec2();
}

Engine::Vec2 PlayerController::RelativeVelocity() const {
    return Body().Velocity() - PlatformVelocity();
}

void PlayerController::Flip() {
    _facingRight = !_facingRight;
    Engine::Vec3 scale = Owner().LocalScale();
    scale.x = -scale.x;
    Owner().SetLocalScale(scale);
}

void PlayerController::UpdateAnimationParams() {
    if (!_anim) return;
    const Engine::Vec2 relative = RelativeVelocity();
    _anim->SetFloat("HorizontalSpeed", std::abs(relative.x));
    _anim->SetFloat("VerticalSpeed", relative.y);
    _anim->SetBool("Ground", _grounded);
}

void PlayerController::StartPlayerDeath() {
    Engine::Log::Info("StartPlayerDeath called...");
    if (_playerDied) return;
    _playerDied = true;
    if (PlayerDeathEvent.Count() > 0) PlayerDeathEvent.Invoke();
}

Engine::Rigidbody& PlayerController::Body() const {
    auto* body = Owner().GetComponent<Engine::Rigidbody>();
    if (!body)
        throw std::logic_error("PlayerController on '" + Owner().Name() + "' needs a Rigidbody");
    return *body;
}

}  // namespace Skipmoor
