#pragma once
// "Show me how": the bot's route through a level, found beside the running game and recorded as
// a run to draw. It searches in slices of a frame (playtest_search.h) in a world beside the
// game's (level_attempt/world_beside.h), so the game keeps drawing and answering; then it plays
// the proved route once more on a freshly built level, recording the player at every step, also
// in slices. Dropping it stops it at once.
//
//   RouteDemo demo(CustomLevel::Current(), setup, {});
//   while (demo.Poll(std::chrono::milliseconds(6)) <= RouteDemo::Stage::Recording) DrawFrame();
//   if (demo.Current() == RouteDemo::Stage::Ready) Watch(demo.Run());
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "level_attempt/ghost_run.h"
#include "level_attempt/world_beside.h"
#include "playtest/playtest_search.h"

namespace Skipmoor::Playtest {

class RouteDemo {
public:
    // In this order: a stage below Ready still works.
    enum class Stage { Searching, Recording, Ready, NotFound, Failed };

    // Builds the level beside the game: a made level when one is given, else setup.Level.
    RouteDemo(std::optional<CustomLevelFiles> level, const Attempts::AttemptSetup& setup,
              const SearchSettings& settings);
    ~RouteDemo();
    RouteDemo(const RouteDemo&) = delete;
    RouteDemo& operator=(const RouteDemo&) = delete;

    // Works on for about this long; the stage after it.
    Stage Poll(std::chrono::steady_clock::duration slice);
    Stage Current() const { return _stage; }
    // The search's result: final from Recording on.
    const SearchResult& Result() const;
    // The route as the player would see it run, from its first step; whole once Ready.
    const Attempts::GhostRun& Run() const { return _run; }
    // Why the level could not be built (Failed).
    const std::string& Error() const { return _error; }

private:
    void Search(std::chrono::steady_clock::duration slice);
    void Record(std::chrono::steady_clock::time_point until);

    Attempts::WorldBeside _beside;
    Attempts::AttemptSetup _setup;
    std::unique_ptr<RouteSearch> _search;
    SearchResult _result;
    std::unique_ptr<Attempts::LevelAttempt> _attempt;
    int _segmentFrames;
    size_t _move = 0;
    int _frame = 0;
    Attempts::GhostRun _run;
    Stage _stage = Stage::Searching;
    std::string _error;
};

}  // namespace Skipmoor::Playtest
