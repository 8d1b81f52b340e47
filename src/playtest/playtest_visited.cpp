/*
 * Remembers explored states in a fixed table of hashes. Mark reduces a state to a 64-bit key and
 * probes onward from the slot its low bits name; only the key is kept, so two states that hash
 * alike count as one.
 */
#include "playtest/playtest_visited.h"

#include <algorithm>
#include <cmath>

namespace Skipmoor::Playtest {

namespace {

// Explored states are told apart by the player's cell on this grid (units)...
constexpr float STATE_CELL = 0.32f;
// ... and its vertical speed in steps of this much (units per second).
constexpr float SPEED_STEP = 4.0f;
// Has to stay a power of two, since Mark wraps slot numbers by masking with this minus one.
constexpr size_t VISITED_SLOTS = size_t{1} << 20;

uint64_t Mix(uint64_t hash, uint64_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    hash ^= hash >> 31;
    hash *= 0xbf58476d1ce4e5b9ull;
    return hash ^ (hash >> 29);
}

// Floor keeps cells even across zero: with a step of 0.32, -0.1 gives -1 and 0.1 gives 0, where a
// plain cast would put both in 0.
int64_t Bucket(float value, float step) { return static_cast<int64_t>(std::floor(value / step)); }

uint64_t StateKey(const Attempts::AttemptState& state, BotMemory memory) {
    uint64_t hash = 0;
    hash = Mix(hash, static_cast<uint64_t>(Bucket(state.Player.x, STATE_CELL)));
    hash = Mix(hash, static_cast<uint64_t>(Bucket(state.Player.y, STATE_CELL)));
    hash = Mix(hash, static_cast<uint64_t>(Bucket(state.Velocity.y, SPEED_STEP)));
    hash = Mix(hash, (state.Grounded ? 1u : 0u) | (memory.AirJumpUsed ? 2u : 0u));
    for (bool taken : state.GoalItemTaken) hash = Mix(hash, taken ? 1u : 0u);
    // Zero marks an empty slot, so a hash of 0 is stored as 1.
    return hash == 0 ? 1 : hash;
}

}  // namespace

VisitedStates::VisitedStates() : _slots(VISITED_SLOTS, 0) {}

void VisitedStates::Clear() { std::fill(_slots.begin(), _slots.end(), 0); }

bool VisitedStates::Mark(const Attempts::AttemptState& state, BotMemory memory) {
    const uint64_t key = StateKey(state, memory);
    const size_t slot = static_cast<size_t>(key) & (VISITED_SLOTS - 1);
    // Stops after a quarter of the table, 262144 slots, to bound the cost of a crowded one.
    for (size_t probe = 0; probe < VISITED_SLOTS / 4; ++probe) {
        uint64_t& entry = _slots[(slot + probe) & (VISITED_SLOTS - 1)];
        if (entry == key) return false;
        if (entry == 0) {
            entry = key;
            return true;
        }
    }
    return false;
}

}  // namespace Skipmoor::Playtest
