#pragma once
// A spike block: any contact with the player kills the player, from any side, grounded or not.
#include "engine/physics/collider.h"
#include "entities/level_piece.h"
#include "game_audio/audio_player.h"

namespace Skipmoor {

class HazardSpikesController : public LevelPiece {
    SKIPMOOR_COMPONENT(HazardSpikesController)
public:
    Clip PlayerLoseFx;

    void OnCollisionEnter(const Engine::Collision& collision) override;
};

}  // namespace Skipmoor
