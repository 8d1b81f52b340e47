/*
 * Turns the controls into the velocity of the player's body. Update only latches a jump press;
 * FixedUpdate consumes it, after probing the ground, choosing the run speed and adding the
 * platform's motion. Jump relies on that order, since it reads the fresh ground state and
 * overwrites the vertical speed set for standing. The ground and head probes share SolidToward,
 * which judges a solid by its direction from the foot or head and by relative speed.
 */
#include "entities/player_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>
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
    // Latched, as a frame may pass without a physics step; Jump clears it, so a press waits for
    // the next step and is used once.
    if (InputWrapper::Instance().GetUp()) _jumping = true;
}

void PlayerController::FixedUpdate() {
    Engine::Rigidbody& body = Body();
    const Engine::Vec2 velocity = body.Velocity();
    _xVel = velocity.x;
    _yVel = velocity.y;
    _grounded = IsGrounded();
    // IsGrounded replaces the handle only when it finds ground, so it is dropped here; otherwise
    // PlatformVelocity would go on carrying the character through the air.
    if (_groundRigidBody && !_grounded) _groundRigidBody = nullptr;

    InputWrapper& input = InputWrapper::Instance();
    float intent = 0.0f;
    // Right wins when both are held, and with neither the character keeps facing the way it last
    // ran.
    if (input.GetRigth()) intent = MaxSpeed;
    else if (input.GetLeft()) intent = -MaxSpeed;
    if ((intent > 0.0f && !_facingRight) || (intent < 0.0f && _facingRight)) Flip();

    const Engine::Vec2 platform = PlatformVelocity();
    _xVel = intent + platform.x;
    if (_grounded) {
        _doubleJump = true;
        // The slight downward speed holds the foot on the ground, also while a platform sinks: at
        // -2 the character moves at -2.01. A jump in this step overwrites it.
        _yVel = platform.y - 0.01f;
        _sinceGround = 0.0f;
        _leftByJump = false;
    } else {
        _sinceGround += Engine::Time::FIXED_STEP;
    }
    Jump();
    // Standing still stays still: no contact may push the character sideways, not even the
    // corner of a ledge under its round foot. Squeezed between a corner and a ceiling, though, it
    // is wedged, not standing, and slides out.
    body.SetFreezePositionX(_grounded && _xVel == 0.0f && !HeadPressed());
    body.SetVelocity({_xVel, _yVel});
    UpdateAnimationParams();
}

void PlayerController::Jump() {
    // Only a press that can make neither a ground jump nor an air jump is kept.
    if (_jumping && !GroundJumpAllowed() && !_doubleJump && JumpBuffer)
        _bufferLeft = JUMP_BUFFER_SECONDS;  // kept for the landing
    // Read before the countdown below, so that a press with less than one step left still counts
    // on landing.
    const bool buffered = _bufferLeft > 0.0f && _grounded;
    _bufferLeft = std::max(0.0f, _bufferLeft - Engine::Time::FIXED_STEP);
    if (!_jumping && !buffered) return;
    _jumping = false;
    if (GroundJumpAllowed()) {
        // Ends the coyote time, so the next press in the air spends the air jump instead of
        // counting as another ground jump.
        _leftByJump = true;
        _bufferLeft = 0.0f;
    } else if (_doubleJump) {
        _doubleJump = false;
    } else {
        return;
    }
    _yVel = JumpSpeed;
    AudioPlayer::Instance().PlaySfx(JumpFx);
}

bool PlayerController::GroundJumpAllowed() const {
    return _grounded || (CoyoteTime && !_leftByJump && _sinceGround <= COYOTE_SECONDS);
}

bool PlayerController::IsGrounded() {
    _collider = nullptr;
    if (!GroundCheck) return false;
    _collider = SolidToward(GroundCheck->Position().XY(), -1.0f, MIN_RISING_SPEED);
    if (!_collider) return false;
    _groundRigidBody = _collider->Owner().GetComponent<Engine::Rigidbody>();
    return true;
}

bool PlayerController::HeadPressed() const {
    // With an infinite passing speed no solid is skipped for moving away: only its direction and
    // distance count.
    return HeadCheck &&
           SolidToward(HeadCheck->Position().XY(), 1.0f, std::numeric_limits<float>::infinity());
}

Engine::Collider* PlayerController::SolidToward(Engine::Vec2 centre, float side,
                                                float passingSpeed) const {
    // Speed away from the probed side: upward for the foot, downward for the head. Taken relative
    // to the solid below, so riding a platform up at 3 gives 0 and still stands, while a jump at
    // 14 off still ground is passed by.
    const float rise = Body().Velocity().y * -side;
    Engine::Collider* found = nullptr;
    // Starts at the smallest cosine allowed, so the one comparison below both refuses solids too
    // far to the side and picks the most direct one.
    float mostToward = MIN_GROUND_DOWNWARD;
    for (const Engine::NearCollider& near :
         Engine::Physics::CollidersNear(centre, FootRadius, GROUND_REACH, WhatIsGround)) {
        if (!IsOnLayer(near.Found->Owner(), SOLID_LAYER)) continue;
        const auto* solidBody = near.Found->Owner().GetComponent<Engine::Rigidbody>();
        const float solidRise = (solidBody ? solidBody->Velocity().y : 0.0f) * -side;
        if (rise - solidRise > passingSpeed) continue;
        // For the foot, a nearest point at (0.3, -0.2) from the centre gives 0.2 / 0.36, about
        // 0.55, and counts as ground; (0.3, -0.1) gives about 0.32 and is a wall.
        const Engine::Vec2 towards = near.Point - centre;
        const float length = towards.Magnitude();
        // A solid that holds the round end's centre is on that side of it.
        const float toward = length > 0.0f ? side * towards.y / length : 1.0f;
        if (toward < mostToward) continue;
        mostToward = toward;
        found = near.Found;
    }
    return found;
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
    // Relative to the ground, so that standing on a moving platform does not show as running.
    const Engine::Vec2 relative = RelativeVelocity();
    _anim->SetFloat("HorizontalSpeed", std::abs(relative.x));
    _anim->SetFloat("VerticalSpeed", relative.y);
    _anim->SetBool("Ground", _grounded);
}

void PlayerController::StartPlayerDeath() {
    Engine::Log::Info("StartPlayerDeath called...");
    if (_playerDied) return;
    // Set before the event is invoked, so a listener that calls back in here cannot announce the
    // death twice.
    _playerDied = true;
    if (PlayerDeathEvent.Count() > 0) PlayerDeathEvent.Invoke();
}

namespace {

// The values that carry over between steps. The ground handles are left out, because the next
// FixedUpdate probes for them again.
struct PlayerPlay {
    bool Grounded, Jumping, FacingRight, DoubleJump, PlayerDied, LeftByJump;
    float XVel, YVel, SinceGround, BufferLeft;
    Engine::Vec3 Scale;
    bool operator==(const PlayerPlay&) const = default;
};

}  // namespace

std::unique_ptr<Engine::PlayState> PlayerController::SavePlayState() const {
    // Filled by position: keep the order of PlayerPlay's fields, as two swapped bools would still
    // compile.
    return std::make_unique<Engine::PlayValues<PlayerPlay>>(
        PlayerPlay{_grounded, _jumping, _facingRight, _doubleJump, _playerDied, _leftByJump, _xVel,
                   _yVel, _sinceGround, _bufferLeft, Owner().LocalScale()});
}

void PlayerController::RestorePlayState(const Engine::PlayState& saved) {
    const PlayerPlay& play = Engine::PlayValues<PlayerPlay>::Of(saved);
    _grounded = play.Grounded;
    _jumping = play.Jumping;
    _facingRight = play.FacingRight;
    _doubleJump = play.DoubleJump;
    _playerDied = play.PlayerDied;
    _xVel = play.XVel;
    _yVel = play.YVel;
    _leftByJump = play.LeftByJump;
    _sinceGround = play.SinceGround;
    _bufferLeft = play.BufferLeft;
    if (!(Owner().LocalScale() == play.Scale)) Owner().SetLocalScale(play.Scale);
}

Engine::Rigidbody& PlayerController::Body() const {
    auto* body = Owner().GetComponent<Engine::Rigidbody>();
    if (!body)
        throw std::logic_error("PlayerController on '" + Owner().Name() + "' needs a Rigidbody");
    return *body;
}

}  // namespace Skipmoor
