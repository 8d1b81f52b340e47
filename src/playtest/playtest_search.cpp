#include "playtest/playtest_search.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/process/child_process.h"

namespace Skipmoor::Playtest {

namespace {

// Explored states are told apart by the player's cell on this grid (units)...
constexpr float STATE_CELL = 0.32f;
// ... and its vertical speed in steps of this much (units per second).
constexpr float SPEED_STEP = 4.0f;
constexpr size_t VISITED_SLOTS = size_t{1} << 20;

// Everything the copies of the search share: the counters, the route once one copy finds it,
// and the explored states as an open-addressed set of hashes (0 marks an empty slot).
struct SharedSearch {
    int64_t Segments;
    int64_t Deaths;
    float FarthestX;
    float FarthestY;
    int32_t FarthestFrames;
    bool Found;
    bool BudgetSpent;
    int32_t PlanLength;
    Move Plan[MAX_PLAN_MOVES];
    uint64_t Visited[VISITED_SLOTS];
};

// An Approach as the copies of the search share it.
struct SharedApproach {
    bool Reached;
    float X;
    float Y;
    float Distance;
};

uint64_t Mix(uint64_t hash, uint64_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    hash ^= hash >> 31;
    hash *= 0xbf58476d1ce4e5b9ull;
    return hash ^ (hash >> 29);
}

int64_t Bucket(float value, float step) { return static_cast<int64_t>(std::floor(value / step)); }

// What the bot remembers beyond the attempt's state: whether the air jump is spent.
struct BotMemory {
    bool AirJumpUsed = false;
};

uint64_t StateKey(const Attempts::AttemptState& state, BotMemory memory) {
    uint64_t hash = 0;
    hash = Mix(hash, static_cast<uint64_t>(Bucket(state.Player.x, STATE_CELL)));
    hash = Mix(hash, static_cast<uint64_t>(Bucket(state.Player.y, STATE_CELL)));
    hash = Mix(hash, static_cast<uint64_t>(Bucket(state.Velocity.y, SPEED_STEP)));
    hash = Mix(hash, (state.Grounded ? 1u : 0u) | (memory.AirJumpUsed ? 2u : 0u));
    for (bool taken : state.GoalItemTaken) hash = Mix(hash, taken ? 1u : 0u);
    return hash == 0 ? 1 : hash;
}

// Adds the key; false when it was there already (or the set is full, which ends that branch).
bool MarkVisited(SharedSearch& shared, uint64_t key) {
    size_t slot = static_cast<size_t>(key) & (VISITED_SLOTS - 1);
    for (size_t probe = 0; probe < VISITED_SLOTS / 4; ++probe) {
        uint64_t& entry = shared.Visited[(slot + probe) & (VISITED_SLOTS - 1)];
        if (entry == key) return false;
        if (entry == 0) {
            entry = key;
            return true;
        }
    }
    return false;
}

bool Needed(const Attempts::LevelLayout& layout, const Attempts::AttemptState& state,
            ::Level::Enums::LevelItemType type) {
    for (size_t i = 0; i < layout.Goals.size(); ++i) {
        if (layout.Goals[i].Type == type && state.GoalCounts[i] < layout.Goals[i].Count)
            return true;
    }
    return false;
}

Engine::Vec2 Nearest(Engine::Vec2 from, const std::vector<Engine::Vec2>& places,
                     Engine::Vec2 fallback) {
    float best = std::numeric_limits<float>::infinity();
    for (Engine::Vec2 place : places) {
        const float distance = Engine::Vec2::Distance(from, place);
        if (distance < best) {
            best = distance;
            fallback = place;
        }
    }
    return fallback;
}

class Search {
public:
    Search(const SearchSettings& settings, SharedSearch& shared,
           const Engine::SharedArray<SharedApproach>& approaches)
        : _settings(settings),
          _frameLimit(
              static_cast<int32_t>(settings.SecondsLimit / Attempts::LevelAttempt::FRAME_SECONDS)),
          _shared(shared),
          _approaches(approaches) {}

    // Notes how near the player now is to every place the route has to pass.
    void NoteApproaches(const Attempts::LevelLayout& layout, const Attempts::AttemptState& state) {
        const size_t items = layout.GoalItems.size();
        // Of several flags, the one touched is the one nearest the player.
        size_t nearestFlag = items;
        for (size_t i = 0; i < _approaches.size(); ++i) {
            const Engine::Vec2 place =
                i < items ? layout.GoalItems[i].Position : layout.Flags[i - items];
            SharedApproach& approach = _approaches[i];
            const float distance = Engine::Vec2::Distance(state.Player, place);
            if (distance < approach.Distance)
                approach = {approach.Reached, state.Player.x, state.Player.y, distance};
            if (i < items && state.GoalItemTaken[i]) approach.Reached = true;
            if (i > items && distance < Engine::Vec2::Distance(state.Player,
                                                               layout.Flags[nearestFlag - items])) {
                nearestFlag = i;
            }
        }
        if (state.FlagTouched && nearestFlag < _approaches.size()) {
            _approaches[nearestFlag].Reached = true;
        }
    }

    // Tries every move from the state the attempt is in; true once a copy has found the flag.
    bool Explore(Attempts::LevelAttempt& attempt, std::vector<Move>& plan, BotMemory memory) {
        const Engine::Vec2 target = CurrentTarget(attempt.Layout(), attempt.State());
        for (Move move : MovesToward(attempt.State().Player, target)) {
            if (_shared.Segments >= _settings.SegmentBudget) {
                _shared.BudgetSpent = true;
                return false;
            }
            if (Engine::TryInChild([&] { return Continue(attempt, plan, memory, move); }))
                return true;
        }
        return false;
    }

private:
    // In a copy: plays the move, then explores on from where it led.
    bool Continue(Attempts::LevelAttempt& attempt, std::vector<Move>& plan, BotMemory memory,
                  Move move) {
        ++_shared.Segments;
        plan.push_back(move);
        const bool airborne = !attempt.State().Grounded;
        PlayMove(attempt, move, _settings.SegmentFrames);
        const Attempts::AttemptState& state = attempt.State();
        if (state.Player.x > _shared.FarthestX) {
            _shared.FarthestX = state.Player.x;
            _shared.FarthestY = state.Player.y;
            _shared.FarthestFrames = state.Frames;
        }
        // Below the level the player is nowhere near anything.
        if (state.End != Attempts::AttemptEnd::FellOut) NoteApproaches(attempt.Layout(), state);
        if (state.End == Attempts::AttemptEnd::Completed) return Report(plan);
        if (state.End != Attempts::AttemptEnd::Running) {
            ++_shared.Deaths;
            return false;
        }
        if (ControlsOf(move, 0).Jump && airborne) memory.AirJumpUsed = true;
        if (state.Grounded) memory.AirJumpUsed = false;
        if (state.Frames >= _frameLimit || plan.size() >= MAX_PLAN_MOVES) return false;
        if (!MarkVisited(_shared, StateKey(state, memory))) return false;
        return Explore(attempt, plan, memory);
    }

    bool Report(const std::vector<Move>& plan) {
        _shared.Found = true;
        _shared.PlanLength = static_cast<int32_t>(plan.size());
        std::copy(plan.begin(), plan.end(), _shared.Plan);
        return true;
    }

    const SearchSettings& _settings;
    const int32_t _frameLimit;
    SharedSearch& _shared;
    const Engine::SharedArray<SharedApproach>& _approaches;
};

}  // namespace

Engine::Vec2 CurrentTarget(const Attempts::LevelLayout& layout,
                           const Attempts::AttemptState& state) {
    const Engine::Vec2 from = state.Player;
    if (!state.GoalsMet(layout)) {
        std::vector<Engine::Vec2> needed;
        for (size_t i = 0; i < layout.GoalItems.size(); ++i) {
            if (!state.GoalItemTaken[i] && Needed(layout, state, layout.GoalItems[i].Type)) {
                needed.push_back(layout.GoalItems[i].Position);
            }
        }
        if (!needed.empty()) return Nearest(from, needed, from);
    }
    return Nearest(from, layout.Flags, layout.Start);
}

void PlayMove(Attempts::LevelAttempt& attempt, Move move, int segmentFrames) {
    for (int frame = 0; frame < segmentFrames && !attempt.Over(); ++frame) {
        attempt.Frame(ControlsOf(move, frame));
    }
}

SearchResult SearchRoute(Attempts::LevelAttempt& attempt, const SearchSettings& settings) {
    if (settings.SegmentFrames < 1 ||
        settings.SecondsLimit / Attempts::LevelAttempt::FRAME_SECONDS / settings.SegmentFrames >
            MAX_PLAN_MOVES) {
        throw std::invalid_argument("a search of " + std::to_string(settings.SecondsLimit) +
                                    " seconds needs more than " + std::to_string(MAX_PLAN_MOVES) +
                                    " moves");
    }
    Engine::SharedObject<SharedSearch> shared;
    shared->FarthestX = attempt.State().Player.x;
    shared->FarthestY = attempt.State().Player.y;
    const Attempts::LevelLayout& layout = attempt.Layout();
    Engine::SharedArray<SharedApproach> approaches(layout.GoalItems.size() + layout.Flags.size());
    for (size_t i = 0; i < approaches.size(); ++i) {
        approaches[i].Distance = std::numeric_limits<float>::infinity();
    }
    Search search(settings, *shared, approaches);
    search.NoteApproaches(layout, attempt.State());
    MarkVisited(*shared, StateKey(attempt.State(), {}));
    std::vector<Move> plan;
    search.Explore(attempt, plan, {});

    SearchResult result;
    result.Found = shared->Found;
    result.Plan.assign(shared->Plan, shared->Plan + (shared->Found ? shared->PlanLength : 0));
    result.Segments = shared->Segments;
    result.Deaths = shared->Deaths;
    result.FarthestX = shared->FarthestX;
    result.FarthestY = shared->FarthestY;
    result.FarthestSeconds =
        static_cast<float>(shared->FarthestFrames) * Attempts::LevelAttempt::FRAME_SECONDS;
    result.BudgetSpent = shared->BudgetSpent;
    for (size_t i = 0; i < approaches.size(); ++i) {
        const SharedApproach& approach = approaches[i];
        result.Approaches.push_back(
            {approach.Reached, {approach.X, approach.Y}, approach.Distance});
    }
    return result;
}

}  // namespace Skipmoor::Playtest
