#pragma once
// The player's run recorded step by step in every attempt, kept as the level's ghost when it
// makes a new best time (gameplay/ghost_store.h), and the best run so far raced as a see-through
// figure in the attempts after it, when the player has not switched it off (SHOW_GHOST). The
// gameplay controller drives it: Begin when play starts, Step at every fixed step of play, Keep
// at a new best.
#include <memory>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "gameplay/ghost_figure.h"
#include "level_attempt/ghost_run.h"

namespace Skipmoor {

class GhostRace : public Engine::Component {
    SKIPMOOR_COMPONENT(GhostRace)
public:
    // A fresh recording, and the level's ghost loaded and shown at its start.
    void Begin(const std::string& levelKey);
    // Records the player as it stands at this step and moves the ghost to its own (the last
    // frame once its run is over: it waits at the flag).
    void Step(int32_t steps);
    // Keeps this attempt's run as the level's ghost.
    void Keep(const std::string& levelKey) const;

private:
    Attempts::GhostRun _recorded;
    // Shared by a copy, as every component is copyable; the scene never copies it.
    std::shared_ptr<const Attempts::GhostRun> _ghost;
    Engine::Ref<GhostFigure> _figure;
};

}  // namespace Skipmoor
