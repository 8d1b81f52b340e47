#pragma once
// The bot's planner: a depth-first search over segments of play from the start of a level. Each
// move is tried on a forked copy of the process, which plays the segment on from the very state
// its parent reached, so no prefix is ever played twice. Moves are tried towards the current
// target first (the nearest goal item still needed, then the goal flag); a segment that ends in
// a death, a fall out of the level, past the time limit, or in a state already explored (the
// player's cell, vertical speed, footing, air jump and goal items taken) is a dead end.
//
//   LevelAttempt attempt(setup);
//   SearchResult route = SearchRoute(attempt, {});
//   if (route.Found) ... replay route.Plan on a fresh attempt
#include <cstdint>
#include <vector>

#include "level_attempt/level_attempt.h"
#include "playtest/playtest_moves.h"

namespace Skipmoor::Playtest {

struct SearchSettings {
    // Frames of one move (15 = a quarter of a second).
    int SegmentFrames = 15;
    // Routes longer than this, in simulated seconds, are not looked for.
    float SecondsLimit = 100.0f;
    // Segments the search may simulate in all before it gives up.
    int64_t SegmentBudget = 30000;
};

// How near the search came to a place the route has to pass.
struct Approach {
    bool Reached = false;
    // The player's feet at the end of the segment that came nearest, and how far that was.
    Engine::Vec2 Nearest;
    float Distance = 0.0f;
};

struct SearchResult {
    bool Found = false;
    // The moves from the level's start to the goal flag, when found.
    std::vector<Move> Plan;
    // Segments simulated, and those that ended in a death or a fall out of the level.
    int64_t Segments = 0;
    int64_t Deaths = 0;
    // The farthest right the player got in any segment (its feet), and when it got there
    // (seconds).
    float FarthestX = 0.0f;
    float FarthestY = 0.0f;
    float FarthestSeconds = 0.0f;
    // Whether the search stopped at its segment budget rather than having tried everything.
    bool BudgetSpent = false;
    // Per place to reach, over every segment of the search: the goal items in the order of
    // LevelLayout::GoalItems (reached: taken), then the flags in the order of LevelLayout::Flags
    // (reached: touched, with the goals met or not).
    std::vector<Approach> Approaches;
};

// The longest plan a search can return, in moves.
inline constexpr int32_t MAX_PLAN_MOVES = 4096;

// Searches a route from the attempt's current state; the attempt itself is left as it is (the
// copies of the process play on).
// Raises std::invalid_argument when the time limit needs more than MAX_PLAN_MOVES moves.
SearchResult SearchRoute(Attempts::LevelAttempt& attempt, const SearchSettings& settings);

// Where the player is heading: the nearest goal item still needed, else the nearest flag (the
// start when the level has none).
Engine::Vec2 CurrentTarget(const Attempts::LevelLayout& layout,
                           const Attempts::AttemptState& state);

// Plays a move for a segment of frames.
void PlayMove(Attempts::LevelAttempt& attempt, Move move, int segmentFrames);

}  // namespace Skipmoor::Playtest
