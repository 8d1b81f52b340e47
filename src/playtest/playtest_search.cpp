#include "playtest/playtest_search.h"

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "playtest/playtest_visited.h"

namespace Skipmoor::Playtest {

namespace {

using Attempts::AttemptEnd;
using Attempts::LevelAttempt;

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

void CheckSettings(const SearchSettings& settings) {
    if (settings.SegmentFrames < 1 ||
        settings.SecondsLimit / LevelAttempt::FRAME_SECONDS / settings.SegmentFrames >
            MAX_PLAN_MOVES) {
        throw std::invalid_argument("a search of " + std::to_string(settings.SecondsLimit) +
                                    " seconds needs more than " + std::to_string(MAX_PLAN_MOVES) +
                                    " moves");
    }
}

// Notes how near the player now is to every place the route has to pass.
void NoteApproaches(std::vector<Approach>& approaches, const Attempts::LevelLayout& layout,
                    const Attempts::AttemptState& state) {
    const size_t items = layout.GoalItems.size();
    // Of several flags, the one touched is the one nearest the player.
    size_t nearestFlag = items;
    for (size_t i = 0; i < approaches.size(); ++i) {
        const Engine::Vec2 place =
            i < items ? layout.GoalItems[i].Position : layout.Flags[i - items];
        Approach& approach = approaches[i];
        const float distance = Engine::Vec2::Distance(state.Player, place);
        if (distance < approach.Distance) {
            approach.Nearest = state.Player;
            approach.Distance = distance;
        }
        if (i < items && state.GoalItemTaken[i]) approach.Reached = true;
        if (i > items &&
            distance < Engine::Vec2::Distance(state.Player, layout.Flags[nearestFlag - items])) {
            nearestFlag = i;
        }
    }
    if (state.FlagTouched && nearestFlag < approaches.size())
        approaches[nearestFlag].Reached = true;
}

}  // namespace

// The search's stack holds the states it stands on, each with the moves it has still to try.
class RouteSearch::Impl {
public:
    Impl(const Attempts::AttemptSetup& setup, const SearchSettings& settings)
        : _settings((CheckSettings(settings), settings)),
          _frameLimit(static_cast<int32_t>(settings.SecondsLimit / LevelAttempt::FRAME_SECONDS)),
          _attempt(setup) {
        const Attempts::AttemptState& start = _attempt.State();
        const Attempts::LevelLayout& layout = _attempt.Layout();
        _result.FarthestX = start.Player.x;
        _result.FarthestY = start.Player.y;
        _result.Approaches.assign(layout.GoalItems.size() + layout.Flags.size(),
                                  {false, {}, std::numeric_limits<float>::infinity()});
        NoteApproaches(_result.Approaches, layout, start);
        _visited.Mark(start, {});
        Push({});
    }

    // Tries one move, or steps back from a state whose moves are all tried; true once over.
    bool Step() {
        if (_over) return true;
        if (_proofMove) return ProveStep();
        if (_stack.back().Next == MOVE_COUNT) return StepBack();
        if (_result.Segments >= _settings.SegmentBudget) {
            _result.BudgetSpent = true;
            return _over = true;
        }
        Node& node = _stack.back();
        const Move move = node.Order[node.Next++];
        if (!_atTop) _attempt.Restore(node.At);
        _atTop = false;
        Play(move, node.Memory);
        return _over;
    }

    SearchResult& Result() {
        _result.FarthestSeconds = static_cast<float>(_farthestFrames) * LevelAttempt::FRAME_SECONDS;
        return _result;
    }
    const LevelAttempt& Attempt() const { return _attempt; }
    bool Over() const { return _over; }

private:
    struct Node {
        Attempts::AttemptSnapshot At;
        BotMemory Memory;
        std::array<Move, MOVE_COUNT> Order;
        size_t Next = 0;
    };

    // The attempt stands on a new state: it goes on the stack.
    void Push(BotMemory memory) {
        const Attempts::AttemptState& state = _attempt.State();
        const Engine::Vec2 target = CurrentTarget(_attempt.Layout(), state);
        _stack.push_back({_attempt.Save(), memory, MovesToward(state.Player, target), 0});
        _atTop = true;
    }

    bool StepBack() {
        _stack.pop_back();
        _atTop = false;
        if (_stack.empty()) return _over = true;
        _plan.pop_back();
        return false;
    }

    void Play(Move move, BotMemory memory) {
        ++_result.Segments;
        const bool airborne = !_attempt.State().Grounded;
        PlayMove(_attempt, move, _settings.SegmentFrames);
        const Attempts::AttemptState& state = _attempt.State();
        if (state.Player.x > _result.FarthestX) {
            _result.FarthestX = state.Player.x;
            _result.FarthestY = state.Player.y;
            _farthestFrames = state.Frames;
        }
        // Below the level the player is nowhere near anything.
        if (state.End != AttemptEnd::FellOut)
            NoteApproaches(_result.Approaches, _attempt.Layout(), state);
        if (state.End == AttemptEnd::Completed) {
            _plan.push_back(move);
            StartProof();
            return;
        }
        if (state.End != AttemptEnd::Running) {
            ++_result.Deaths;
            return;
        }
        if (ControlsOf(move, 0).Jump && airborne) memory.AirJumpUsed = true;
        if (state.Grounded) memory.AirJumpUsed = false;
        if (state.Frames >= _frameLimit || _plan.size() + 1 >= MAX_PLAN_MOVES) return;
        if (!_visited.Mark(state, memory)) return;
        _plan.push_back(move);
        Push(memory);
    }

    // The proof plays the plan on a freshly built level, a move a step (a long route's proof is
    // spread over slices like the search), and holds when it reaches the flag with every goal
    // met. Otherwise the states on the stack are taken again from that play, which nothing was
    // put back into, up to the move that failed, and the search goes on from there: a state put
    // back can differ from the one played straight through in the last bits. What it has seen
    // is forgotten but for the stack, as it was seen through such states.
    void StartProof() {
        _attempt.Rebuild();
        _proofPlaces = {_attempt.State().Player};
        _proofMove = 0;
    }

    bool ProveStep() {
        const size_t i = *_proofMove;
        _stack[i].At = _attempt.Save();
        PlayMove(_attempt, _plan[i], _settings.SegmentFrames);
        _proofPlaces.push_back(_attempt.State().Player);
        if (!_attempt.Over() && i + 1 < _plan.size()) {
            ++*_proofMove;
            return false;
        }
        _proofMove.reset();
        if (_attempt.State().End == AttemptEnd::Completed) return Proved(std::move(_proofPlaces));
        ++_result.RoutesRejected;
        _stack.resize(i + 1);
        _plan.resize(i);
        _visited.Clear();
        for (const Node& node : _stack) _visited.Mark(node.At.State, node.Memory);
        return false;
    }

    bool Proved(std::vector<Engine::Vec2> places) {
        _result.Found = true;
        _result.Plan = _plan;
        _result.Places = std::move(places);
        _result.RouteFrames = _attempt.State().Frames;
        _result.RouteCoins = _attempt.State().Coins;
        _over = true;
        return true;
    }

    const SearchSettings _settings;
    const int32_t _frameLimit;
    LevelAttempt _attempt;
    VisitedStates _visited;
    std::vector<Node> _stack;
    // The moves that led to the state on top of the stack.
    std::vector<Move> _plan;
    // Whether the attempt stands on the state on top of the stack.
    bool _atTop = false;
    bool _over = false;
    // The move the proof plays next, while a route is being proved; the places it has passed.
    std::optional<size_t> _proofMove;
    std::vector<Engine::Vec2> _proofPlaces;
    int32_t _farthestFrames = 0;
    SearchResult _result;
};

RouteSearch::RouteSearch(const Attempts::AttemptSetup& setup, const SearchSettings& settings)
    : _impl(std::make_unique<Impl>(setup, settings)) {}

RouteSearch::~RouteSearch() = default;

bool RouteSearch::Advance(std::chrono::steady_clock::duration slice) {
    const auto until = std::chrono::steady_clock::now() + slice;
    do {
        if (_impl->Step()) return true;
    } while (std::chrono::steady_clock::now() < until);
    return false;
}

void RouteSearch::Finish() {
    while (!_impl->Step()) {}
}

bool RouteSearch::Over() const { return _impl->Over(); }

const SearchResult& RouteSearch::Result() const { return _impl->Result(); }

const Attempts::LevelLayout& RouteSearch::Layout() const { return _impl->Attempt().Layout(); }

int64_t RouteSearch::Rebuilds() const { return _impl->Attempt().Rebuilds(); }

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

}  // namespace Skipmoor::Playtest
