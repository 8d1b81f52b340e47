#pragma once
// Runs the bot's check of a level beside the game: the check plays in a copy of the process made
// by fork(), so the editor keeps drawing and answering while it searches, and its verdict comes
// back through a pipe. A check that takes longer than its time limit is stopped. Not available
// in the web build, which has no processes.
#include <sys/types.h>
#include <chrono>
#include <optional>
#include <string>

#include "editor/level_verdict.h"

namespace Skipmoor::Editor {

class BackgroundCheck {
public:
    BackgroundCheck() = default;
    ~BackgroundCheck();
    BackgroundCheck(const BackgroundCheck&) = delete;
    BackgroundCheck& operator=(const BackgroundCheck&) = delete;

    static bool Available();

    // Starts a check, stopping one under way. False when no copy of the process could be made.
    bool Start(const CustomLevelFiles& level, const Attempts::AttemptSetup& setup,
               const Playtest::SearchSettings& settings, double secondsLimit);
    bool Running() const { return _child > 0; }
    // Wall seconds since the check started.
    double Elapsed() const;
    // Once the check has ended: its verdict (taken once). A check past its limit, or one whose
    // copy died, ends with a verdict that says so.
    std::optional<LevelVerdict> Poll();
    // Stops a check under way; nothing when none runs.
    void Cancel();

private:
    void Reap();

    pid_t _child = -1;
    int _pipe = -1;
    std::string _received;
    std::chrono::steady_clock::time_point _started;
    double _limit = 0.0;
};

}  // namespace Skipmoor::Editor
