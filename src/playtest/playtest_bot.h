#pragma once
// The playtest bot: plays one level the way a player could, through the on-screen controls
// only. It searches a route from the level's start (playtest_search.h), then plays the route
// once more on a freshly built level, and that last play is what it reports.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_format.h"
#include "level_attempt/level_attempt.h"
#include "playtest/playtest_moves.h"
#include "playtest/playtest_search.h"

namespace Skipmoor::Playtest {

struct PlaytestReport {
    int32_t Level = 0;
    // The replayed route reached a goal flag with every goal count met.
    bool Completed = false;
    // Simulated seconds of the replayed route; when not completed, when the search got farthest.
    float Seconds = 0.0f;
    // Search segments that ended in the player's death or a fall out of the level.
    int64_t Deaths = 0;
    // Coins taken along the replayed route.
    int32_t Coins = 0;
    // The farthest right the player got.
    float X = 0.0f;
    // Segments the search simulated, and whether it ran out of its budget.
    int64_t Segments = 0;
    bool BudgetSpent = false;
    std::vector<Move> Plan;

    // The report's JSON line, in the order written; the plan is written as its letters (see
    // MoveLetter) and not read back.
    template <class F>
    void Fields(F& f) {
        f("level", Level);
        f("completed", Completed);
        f("seconds", Seconds, Engine::JsonDecimals(2));
        f("deaths", Deaths);
        f("coins", Coins);
        f("x", X, Engine::JsonDecimals(2));
        f("segments", Segments);
        f("budget_spent", BudgetSpent);
        f.WriteOnly("plan", PlanText(Plan));
    }
};

PlaytestReport PlayLevel(const Attempts::AttemptSetup& setup, const SearchSettings& settings);

// One JSON object on one line (the fields above).
std::string ReportJson(const PlaytestReport& report);
// The report of such a line, without its plan; an Engine::JsonError when it is not one.
PlaytestReport ParseReportJson(const std::string& text);

}  // namespace Skipmoor::Playtest
