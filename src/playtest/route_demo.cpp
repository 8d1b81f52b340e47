#include "playtest/route_demo.h"

#include <exception>

namespace Skipmoor::Playtest {

RouteDemo::RouteDemo(std::optional<CustomLevelFiles> level, const Attempts::AttemptSetup& setup,
                     const SearchSettings& settings)
    : _beside(std::move(level)), _setup(setup), _segmentFrames(settings.SegmentFrames) {
    _setup.LogSceneOpening = false;
    Attempts::WorldBeside::Visit visit(_beside);
    try {
        _search = std::make_unique<RouteSearch>(_setup, settings);
    } catch (const std::exception& error) {
        _search.reset();
        _error = error.what();
        _stage = Stage::Failed;
    }
}

RouteDemo::~RouteDemo() {
    // The levels go within their own world's state.
    Attempts::WorldBeside::Visit visit(_beside);
    _search.reset();
    _attempt.reset();
}

const SearchResult& RouteDemo::Result() const { return _search ? _search->Result() : _result; }

RouteDemo::Stage RouteDemo::Poll(std::chrono::steady_clock::duration slice) {
    const auto until = std::chrono::steady_clock::now() + slice;
    try {
        if (_stage == Stage::Searching) Search(slice);
        if (_stage == Stage::Recording) Record(until);
    } catch (const std::exception& error) {
        // A level that fails midway (its player gone) ends the demonstration with the reason.
        _error = error.what();
        _stage = Stage::Failed;
    }
    return _stage;
}

void RouteDemo::Search(std::chrono::steady_clock::duration slice) {
    Attempts::WorldBeside::Visit visit(_beside);
    if (!_search->Advance(slice)) return;
    _result = _search->Result();
    // One attempt at a time: the search's goes before the recording's is built.
    _search.reset();
    if (!_result.Found) {
        _stage = Stage::NotFound;
        return;
    }
    _stage = Stage::Recording;
}

void RouteDemo::Record(std::chrono::steady_clock::time_point until) {
    Attempts::WorldBeside::Visit visit(_beside);
    if (!_attempt) {
        // The level is built in a slice of its own: a search's end and a build in one frame
        // would take more than a frame's share.
        _attempt = std::make_unique<Attempts::LevelAttempt>(_setup);
        _run.Add(_attempt->PlayerFrame());
        return;
    }
    // The clock is read once a segment: a segment of frames costs well under a millisecond.
    while (_move < _result.Plan.size() && !_attempt->Over()) {
        _attempt->Frame(ControlsOf(_result.Plan[_move], _frame));
        _run.Add(_attempt->PlayerFrame());
        if (++_frame < _segmentFrames) continue;
        _frame = 0;
        ++_move;
        if (std::chrono::steady_clock::now() >= until) return;
    }
    _attempt.reset();
    _stage = Stage::Ready;
}

}  // namespace Skipmoor::Playtest
