#pragma once
// Runs the bot's check of a level beside the game, in the game's own process and thread, the
// same on the desktop and in the browser: each Poll searches on for a slice of a frame, so the
// editor keeps drawing and answering while it searches. The search's level lives in a world of
// its own beside the game's (level_attempt/world_beside.h); after a slice the game finds its own
// state as it was. A check that runs past its time limit ends with the verdict so far, "not
// finished searching"; one whose search fails midway ends with the reason.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "editor/level_verdict.h"
#include "level_attempt/world_beside.h"
#include "playtest/playtest_search.h"

namespace Skipmoor::Editor {

class BackgroundCheck {
public:
    // The share of a frame one Poll searches for.
    static constexpr std::chrono::milliseconds SLICE{6};

    BackgroundCheck() = default;
    ~BackgroundCheck();
    BackgroundCheck(const BackgroundCheck&) = delete;
    BackgroundCheck& operator=(const BackgroundCheck&) = delete;

    // Starts a check, stopping one under way. A level that cannot be built for it ends the check
    // at the next Poll with a verdict that says why.
    void Start(const CustomLevelFiles& level, const Attempts::AttemptSetup& setup,
               const Playtest::SearchSettings& settings, double secondsLimit);
    bool Running() const { return _search != nullptr || _failed.has_value(); }
    // Wall seconds since the check started.
    double Elapsed() const;
    // Segments searched so far.
    int64_t Segments() const { return _search ? _search->Result().Segments : 0; }
    // Searches on for a slice; once the check has ended, its verdict (taken once).
    std::optional<LevelVerdict> Poll();
    // Stops a check under way at once; nothing when none runs.
    void Cancel();

private:
    std::unique_ptr<Attempts::WorldBeside> _beside;
    std::unique_ptr<Playtest::RouteSearch> _search;
    std::optional<LevelVerdict> _failed;
    std::chrono::steady_clock::time_point _started;
    double _limit = 0.0;
};

}  // namespace Skipmoor::Editor
