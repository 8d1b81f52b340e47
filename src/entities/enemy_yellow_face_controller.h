#pragma once
// The walking enemy: idle while the player is farther than distance_of_action to the side,
// otherwise walking at VELOCITY and turning round at ledges and walls, at most once a
// TURN_PAUSE. Touched by a grounded
// player it kills the player; touched by an airborne one it dies, which is announced through the
// class-wide StartInteractionEvent.
//
// On its object it needs a Rigidbody, a collider that is not a trigger, and the GroundCheck and
// ObstacleCheck points in front of it, which mirror with it when it turns.
#include "engine/handle.h"
#include "engine/physics/collider.h"
#include "engine/scene_object.h"
#include "entities/level_piece.h"
#include "game_audio/audio_player.h"

namespace Skipmoor {

class EnemyYellowFaceController : public LevelPiece {
    SKIPMOOR_COMPONENT(EnemyYellowFaceController)
public:
    using StartInteractionDelegate = void();

    float distance_of_action = 10.0f;
    Clip PlayerLoseFx;
    Clip DieFx;
    Engine::Ref<Engine::SceneObject> GroundCheck;
    uint32_t WhatIsGround = 0;
    Engine::Ref<Engine::SceneObject> ObstacleCheck;
    uint32_t WhatIsObstacle = 0;
    static inline EventOf<StartInteractionDelegate> StartInteractionEvent;
    static constexpr float VELOCITY = 2.0f;
    static constexpr float GROUND_CHECK_RADIUS = 0.02f;
    static constexpr float OBSTACLE_CHECK_RADIUS = 0.02f;
    // After a turn the enemy turns again no sooner than this, in seconds. Boxed in, by a ledge
    // and another enemy on a single cell say, it stands and waits instead of turning round at
    // every step.
    static constexpr float TURN_PAUSE = 1.0f;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    std::unique_ptr<Engine::PlayState> SavePlayState() const override;
    void RestorePlayState(const Engine::PlayState& saved) override;

    bool FacingRight() const { return _facingRight; }

private:
    void Flip();
    void Die();
    // The collider overlapping a probe point, or nullptr (also without the point).
    static Engine::Collider* Probe(const Engine::Ref<Engine::SceneObject>& point, float radius,
                                   uint32_t mask);

    bool _facingRight = true;
    float _sinceTurn = TURN_PAUSE;
    Engine::Ref<Engine::Collider> _groundCollider;
    Engine::Ref<Engine::Collider> _obstacleCollider;
    Engine::Ref<Engine::SceneObject> pl;
};

}  // namespace Skipmoor
