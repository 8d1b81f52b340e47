/*
 * Drives a walking enemy from the fixed step: it measures the sideways distance to the player,
 * probes for ground and obstacles, then stands, turns or walks. A collision with the player ends
 * in the death of one of the two, decided by whether the player is grounded. Facing, turn timer
 * and scale belong together, so they are saved and restored as one set.
 */
#include "entities/enemy_yellow_face_controller.h"

#include <cmath>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/time.h"
#include "engine/world.h"
#include "entities/layers.h"
#include "entities/player_controller.h"

namespace Skipmoor {

void EnemyYellowFaceController::Start() { pl = Engine::World::Current().FindWithTag("Player"); }

void EnemyYellowFaceController::FixedUpdate() {
    auto* body = Owner().GetComponent<Engine::Rigidbody>();
    if (!body) return;
    // Without a player to watch the enemy stays where it is.
    if (!pl) {
        body->SetVelocity({0.0f, 0.0f});
        return;
    }
    const float dx = std::abs(pl->LocalPosition().x - Owner().LocalPosition().x);
    // Height does not count, so a player far above still wakes the enemy. Returning here also
    // leaves the turn timer unadvanced while the enemy idles.
    if (dx > distance_of_action) {
        body->SetVelocity({0.0f, 0.0f});
        return;
    }
    _groundCollider = Probe(GroundCheck, GROUND_CHECK_RADIUS, WhatIsGround);
    _obstacleCollider = Probe(ObstacleCheck, OBSTACLE_CHECK_RADIUS, WhatIsObstacle);
    _sinceTurn += Engine::Time::FIXED_STEP;
    // A probe without its point gives nullptr, which reads as a ledge for the ground but as a free
    // way for the obstacle.
    if (!_groundCollider || _obstacleCollider) {
        // The timer starts out at TURN_PAUSE, so the first ledge turns the enemy at once; another
        // one met 0.4 seconds later makes it stand for the remaining 0.6.
        if (_sinceTurn < TURN_PAUSE) {
            body->SetVelocity({0.0f, 0.0f});
            return;
        }
        Flip();
        _sinceTurn = 0.0f;
    }
    body->SetVelocity({_facingRight ? VELOCITY : -VELOCITY, 0.0f});
}

Engine::Collider* EnemyYellowFaceController::Probe(const Engine::Ref<Engine::SceneObject>& point,
                                                   float radius, uint32_t mask) {
    if (!point) return nullptr;
    return Engine::Physics::OverlapCircle(point->Position().XY(), radius, mask);
}

void EnemyYellowFaceController::OnCollisionEnter(const Engine::Collision& collision) {
    Engine::SceneObject& other = collision.Other.Owner();
    if (!IsOnLayer(other, PLAYER_LAYER)) return;
    auto* player = other.GetComponent<PlayerController>();
    if (!player) return;
    if (!player->Get_Grounded()) {
        Die();
        return;
    }
    AudioPlayer::Instance().PlaySfx(PlayerLoseFx);
    player->StartPlayerDeath();
}

namespace {

struct EnemyPlay {
    bool FacingRight;
    float SinceTurn;
    Engine::Vec3 Scale;
    bool operator==(const EnemyPlay&) const = default;
};

}  // namespace

std::unique_ptr<Engine::PlayState> EnemyYellowFaceController::SavePlayState() const {
    return std::make_unique<Engine::PlayValues<EnemyPlay>>(
        EnemyPlay{_facingRight, _sinceTurn, Owner().LocalScale()});
}

void EnemyYellowFaceController::RestorePlayState(const Engine::PlayState& saved) {
    const EnemyPlay& play = Engine::PlayValues<EnemyPlay>::Of(saved);
    _facingRight = play.FacingRight;
    _sinceTurn = play.SinceTurn;
    if (!(Owner().LocalScale() == play.Scale)) Owner().SetLocalScale(play.Scale);
}

// Facing and the sign of the x scale must change together, or the enemy would walk backwards. A
// scale of 1 becomes -1, so the size stays the same.
void EnemyYellowFaceController::Flip() {
    _facingRight = !_facingRight;
    Engine::Vec3 scale = Owner().LocalScale();
    scale.x = -scale.x;
    Owner().SetLocalScale(scale);
}

// Listeners are told before the object is handed to Destroy.
void EnemyYellowFaceController::Die() {
    if (StartInteractionEvent.Count() > 0) StartInteractionEvent.Invoke();
    AudioPlayer::Instance().PlaySfx(DieFx);
    Engine::World::Current().Destroy(Owner());
}

}  // namespace Skipmoor
