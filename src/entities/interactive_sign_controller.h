#pragma once
// A sign at which the player reads a hint: every entry raises StartInteractionEvent with the
// caption (after the sign's sound), every exit StopInteractionEvent, while somebody listens. The
// level builder writes the caption into the sign template before cloning it; every sign of a
// caption holds the one shared text, so a level of many signs holds each caption once.
#include <memory>
#include <string>

#include "engine/physics/collider.h"
#include "entities/level_piece.h"
#include "game_audio/audio_player.h"

namespace Skipmoor {

class InteractiveSignController : public LevelPiece {
    SKIPMOOR_COMPONENT(InteractiveSignController)
public:
    using StartInteractionDelegate = void(std::string);
    using StopInteractionDelegate = void();
    Clip SignFx;
    // The hint shown while the player stands at the sign; none shows an empty hint.
    std::shared_ptr<const std::string> Message;
    static inline EventOf<StartInteractionDelegate> StartInteractionEvent;
    static inline EventOf<StopInteractionDelegate> StopInteractionEvent;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
};

}  // namespace Skipmoor
