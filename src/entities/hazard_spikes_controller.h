#pragma once
// A spike block: any contact with the player kills the player, from any side, grounded or not.
#include "audio/audio_player.h"
#include "entities/level_piece.h"
#include "platform/physics/collider.h"

namespace Skipmoor {

class HazardSpikesController : public LevelPiece {
    SKIPMOOR_COMPONENT(HazardSpikesController)
public:
    Clip PlayerLoseFx;

    void OnCollisionEnter(const Engine::Collision& collision) override;
};

}  // namespace Skipmoor
