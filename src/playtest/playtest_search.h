#pragma once
// The bot's planner: a depth-first search over segments of play from the start of a level, in one
// process and one attempt. Each state the search stands on is saved (LevelAttempt::Save) and put
// back to try its next move, so no prefix is played twice. Moves are tried towards the current
// target first (the nearest goal item still needed, then the goal flag); a segment that ends in
// a death, a fall out of the level, past the time limit, or in a state already explored (the
// player's cell, vertical speed, footing, air jump and goal items taken) is a dead end.
//
// A route the search finds counts only once it has been played again on a freshly built level,
// move by move with nothing put back, to the flag with every goal met: that play is the proof.
// Where it fails, the search goes on.
//
// The search runs in slices (Advance), so a caller can show its progress between them, give it
// a time budget, or drop it at once:
//
//   RouteSearch search(setup, {});
//   while (!search.Advance(std::chrono::milliseconds(10))) ShowProgress(search.Result());
//   if (search.Result().Found) ... search.Result().Plan
#include <chrono>
#include <cstdint>
#include <memory>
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
    // A route was found and proved by its replay.
    bool Found = false;
    // The moves from the level's start to the goal flag, when found.
    std::vector<Move> Plan;
    // The proved route as it was replayed: the player's feet at the start and after every move,
    // the frames it took and the coins it took.
    std::vector<Engine::Vec2> Places;
    int32_t RouteFrames = 0;
    int32_t RouteCoins = 0;
    // Segments simulated, and those that ended in a death or a fall out of the level.
    int64_t Segments = 0;
    int64_t Deaths = 0;
    // Routes found whose replay did not reach the flag with every goal met.
    int64_t RoutesRejected = 0;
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

class RouteSearch {
public:
    // Builds the level. Raises std::invalid_argument when the time limit needs more than
    // MAX_PLAN_MOVES moves; what the level's build raises passes through.
    RouteSearch(const Attempts::AttemptSetup& setup, const SearchSettings& settings);
    RouteSearch(const RouteSearch&) = delete;
    RouteSearch& operator=(const RouteSearch&) = delete;
    ~RouteSearch();

    // Searches on for about this long (at least one segment); true once the search is over: a
    // route proved, every state tried, or the segment budget spent.
    bool Advance(std::chrono::steady_clock::duration slice);
    // Searches to the end.
    void Finish();
    bool Over() const;

    // What the search has found so far; final once Over().
    const SearchResult& Result() const;
    const Attempts::LevelLayout& Layout() const;
    // Fresh builds of the level the search has made (restores that brought pieces back, and
    // replays).
    int64_t Rebuilds() const;

    class Impl;

private:
    std::unique_ptr<Impl> _impl;
};

// Where the player is heading: the nearest goal item still needed, else the nearest flag (the
// start when the level has none).
Engine::Vec2 CurrentTarget(const Attempts::LevelLayout& layout,
                           const Attempts::AttemptState& state);

// Plays a move for a segment of frames.
void PlayMove(Attempts::LevelAttempt& attempt, Move move, int segmentFrames);

}  // namespace Skipmoor::Playtest
