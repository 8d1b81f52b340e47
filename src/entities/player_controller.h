#pragma once
// The player's character: each physics step turns the three controls into the velocity of its
// rigid body. It runs at MaxSpeed with no inertia, jumps from the ground and once more in the
// air, rides the "Solid" ground it stands on when that ground moves, faces its direction of
// travel and feeds "HorizontalSpeed", "VerticalSpeed" and "Ground" to its animator. Its death
// is announced once, through the class-wide PlayerDeathEvent.
//
// On its object it needs a dynamic Rigidbody, an Animator and the GroundCheck point at the centre
// of its round foot; the object is named and tagged "Player" and sits on the layer "Player".
#include "engine/animation/animator.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene_object.h"
#include "entities/level_piece.h"
#include "game_audio/audio_player.h"

namespace Skipmoor {

class PlayerController : public LevelPiece {
    SKIPMOOR_COMPONENT(PlayerController)
public:
    using PlayerDeathDelegate = void();

    Clip JumpFx;
    // Run speed and the upward speed of a jump, units per second.
    float MaxSpeed = 6.0f;
    float JumpSpeed = 14.0f;
    // Layers the ground probe looks at; only ground on "Solid" counts.
    uint32_t WhatIsGround = 0;
    // The centre of the round foot and its radius. The character stands on whatever the foot
    // rests on from below, wherever along the foot: flat ground, or the corner of a ledge under
    // the foot's edge.
    Engine::Ref<Engine::SceneObject> GroundCheck;
    float FootRadius = 0.36f;
    // The centre of the round head, of the same radius; a solid over it presses on the head.
    Engine::Ref<Engine::SceneObject> HeadCheck;
    static inline EventOf<PlayerDeathDelegate> PlayerDeathEvent;
    // Ground still counts this far below the foot.
    static constexpr float GROUND_REACH = 0.04f;
    // Ground meets the foot at most 60 degrees from straight down (the cosine of 60 degrees);
    // a wall meets it from the side, also at the seam of two blocks of a wall, which lies no
    // nearer than that.
    static constexpr float MIN_GROUND_DOWNWARD = 0.5f;
    // A character rising faster than this (units per second) past a solid is leaving it, not
    // standing on it: the foot rising past a ledge's corner finds no ground there. Standing, the
    // contacts leave it a few hundredths at most; a step of gravity takes 0.5 off a jump.
    static constexpr float MIN_RISING_SPEED = 0.5f;

    // Two assists, off unless the gameplay scene switches them on from the player's options (the
    // bot's levels keep them off): a jump pressed up to JUMP_BUFFER_SECONDS before landing is
    // made on landing, and one pressed up to COYOTE_SECONDS after running off a ledge is still a
    // jump from the ground (the air jump stays).
    bool JumpBuffer = false;
    bool CoyoteTime = false;
    static constexpr float JUMP_BUFFER_SECONDS = 0.1f;
    static constexpr float COYOTE_SECONDS = 0.08f;

    // Writes "StartPlayerDeath called..." on every call; announces the death on the first.
    void StartPlayerDeath();
    bool Get_Grounded() const { return _grounded; }

    void OnCreate() override;
    void Update() override;
    void FixedUpdate() override;
    std::unique_ptr<Engine::PlayState> SavePlayState() const override;
    void RestorePlayState(const Engine::PlayState& saved) override;

private:
    bool IsGrounded();
    bool HeadPressed() const;
    // Of the solids within GROUND_REACH of a round end, the one most nearly straight below its
    // centre (side -1) or above it (side 1), at most 60 degrees off; solids that the character
    // moves away from faster than passingSpeed are passed by, not touched.
    Engine::Collider* SolidToward(Engine::Vec2 centre, float side, float passingSpeed) const;
    Engine::Vec2 PlatformVelocity() const;
    Engine::Vec2 RelativeVelocity() const;
    void Flip();
    void UpdateAnimationParams();
    Engine::Rigidbody& Body() const;
    // The jump this step makes, if any, with the assists' memory of early and late presses.
    void Jump();
    bool GroundJumpAllowed() const;

    bool _grounded = false;
    bool _jumping = false;
    bool _facingRight = true;
    bool _doubleJump = true;
    float _xVel = 0.0f;
    float _yVel = 0.0f;
    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<Engine::Rigidbody> _groundRigidBody;
    Engine::Ref<Engine::Animator> _anim;
    bool _playerDied = false;
    // For the assists: seconds since the foot last stood on ground (without jumping off it),
    // and seconds left of an early press.
    float _sinceGround = 0.0f;
    bool _leftByJump = true;
    float _bufferLeft = 0.0f;
};

}  // namespace Skipmoor
