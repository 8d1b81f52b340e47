/*
 * Begin clears the last attempt's state and may load a ghost; Step then records the player and
 * moves the figure by the same step number, and Keep saves what was recorded.
 */
#include "gameplay/ghost_race.h"

#include <algorithm>

#include "engine/world.h"
#include "entities/level.h"
#include "game_core/stored_keys.h"
#include "gameplay/ghost_store.h"

namespace Skipmoor {

void GhostRace::Begin(const std::string& levelKey) {
    _recorded = {};
    _ghost.reset();
    if (_figure) Engine::World::Current().Destroy(_figure->Owner());
    // The recording is already fresh here, so a run is recorded with the ghost switched off too.
    if (StoredKeys::ReadOption(StoredKeys::SHOW_GHOST) == 0) return;
    std::optional<Attempts::GhostRun> run = GhostStore::Load(levelKey);
    Level* level = Level::Instance();
    if (!run || run->Frames.empty() || !level) return;
    _ghost = std::make_shared<const Attempts::GhostRun>(std::move(*run));
    _figure = GhostFigure::Make(*level, "Ghost");
    if (_figure) _figure->Show(_ghost->Frames.front());
}

void GhostRace::Step(int32_t steps) {
    Level* level = Level::Instance();
    if (level && level->player) _recorded.Add(Attempts::SampleOf(*level->player));
    if (!_figure || !_ghost || steps < 0) return;
    // Begin keeps no ghost without frames, so this cannot wrap below zero. With 300 frames, step
    // 450 shows frame 299.
    const size_t last = _ghost->Frames.size() - 1;
    _figure->Show(_ghost->Frames[std::min(static_cast<size_t>(steps), last)]);
}

void GhostRace::Keep(const std::string& levelKey) const { GhostStore::Save(levelKey, _recorded); }

}  // namespace Skipmoor
