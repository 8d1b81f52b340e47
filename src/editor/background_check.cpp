/*
 * Start builds a separate world and a search in it, Poll advances the search slice by slice, and
 * Cancel takes both down. The search is built, advanced and destroyed inside a Visit to its world,
 * and a failure is kept as a ready verdict for Poll to hand out.
 */
#include "editor/background_check.h"

#include <exception>
#include <utility>

namespace Skipmoor::Editor {

// Left to the members' own destructors, the search would be destroyed outside a Visit.
BackgroundCheck::~BackgroundCheck() { Cancel(); }

double BackgroundCheck::Elapsed() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _started).count();
}

void BackgroundCheck::Start(const CustomLevelFiles& level, const Attempts::AttemptSetup& setup,
                            const Playtest::SearchSettings& settings, double secondsLimit) {
    Cancel();
    _beside = std::make_unique<Attempts::WorldBeside>(level);
    _started = std::chrono::steady_clock::now();
    _limit = secondsLimit;
    Attempts::WorldBeside::Visit visit(*_beside);
    try {
        _search = std::make_unique<Playtest::RouteSearch>(setup, settings);
    } catch (const std::exception& error) {
        _search.reset();
        _failed = LevelVerdict{};
        _failed->Error = error.what();
    }
}

std::optional<LevelVerdict> BackgroundCheck::Poll() {
    if (_failed) return std::exchange(_failed, std::nullopt);
    if (!_search) return std::nullopt;
    {
        Attempts::WorldBeside::Visit visit(*_beside);
        try {
            // The slice comes before the clock, so even a limit of zero searches once. With a
            // limit of 20, a slice ending at 19.9 seconds goes on, and one ending at 20.1 gives
            // the verdict so far.
            if (!_search->Advance(SLICE) && Elapsed() <= _limit) return std::nullopt;
        } catch (const std::exception& error) {
            // A search that fails midway ends the check with the reason, as check-level does,
            // rather than failing the game's frame again at every slice.
            _failed = LevelVerdict{};
            _failed->Error = error.what();
        }
    }
    // Taken before Cancel, which destroys the search that the verdict is read from.
    LevelVerdict verdict = _failed ? *std::exchange(_failed, std::nullopt) : VerdictOf(*_search);
    Cancel();
    return verdict;
}

void BackgroundCheck::Cancel() {
    _failed.reset();
    if (!_search) return;
    {
        // The inner block ends the Visit before _beside, which it refers to, is destroyed.
        Attempts::WorldBeside::Visit visit(*_beside);
        _search.reset();
    }
    _beside.reset();
}

}  // namespace Skipmoor::Editor
