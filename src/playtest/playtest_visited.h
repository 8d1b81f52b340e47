#pragma once
// The states the bot's search has explored, told apart by the player's cell on a fine grid, its
// vertical speed in steps, its footing, whether its air jump is spent and the goal items taken.
#include <cstdint>
#include <vector>

#include "level_attempt/level_attempt.h"

namespace Skipmoor::Playtest {

// What the bot remembers beyond the attempt's state: whether the air jump is spent.
struct BotMemory {
    bool AirJumpUsed = false;
};

class VisitedStates {
public:
    VisitedStates();
    // Adds the state; false when it was there already (or the set is full, which ends that
    // branch as well).
    bool Mark(const Attempts::AttemptState& state, BotMemory memory);
    void Clear();

private:
    std::vector<uint64_t> _slots;  // open addressing, 0 marks an empty slot
};

}  // namespace Skipmoor::Playtest
