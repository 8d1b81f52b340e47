#pragma once
// The goal flag: every entry of any collider plays the win sound and raises the class-wide
// StartInteractionEvent, as long as somebody listens.
#include "engine/physics/collider.h"
#include "entities/level_piece.h"
#include "game_audio/audio_player.h"

namespace Skipmoor {

class InteractiveGoalFlagController : public LevelPiece {
    SKIPMOOR_COMPONENT(InteractiveGoalFlagController)
public:
    using StartInteractionDelegate = void();
    Clip PlayerWinFx;
    static inline EventOf<StartInteractionDelegate> StartInteractionEvent;

    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Skipmoor
