/*
 * Runs a route search to its end, condenses the result into a report, and converts reports to JSON
 * and back.
 */
#include "playtest/playtest_bot.h"

#include "engine/json/json.h"
#include "engine/json/json_writer.h"

namespace Skipmoor::Playtest {

PlaytestReport PlayLevel(const Attempts::AttemptSetup& setup, const SearchSettings& settings) {
    RouteSearch search(setup, settings);
    search.Finish();
    // This refers to data inside search, which therefore has to live until the report is filled.
    const SearchResult& route = search.Result();
    PlaytestReport report;
    report.Level = setup.Level;
    report.Completed = route.Found;
    report.Deaths = route.Deaths;
    report.X = route.FarthestX;
    report.Segments = route.Segments;
    report.BudgetSpent = route.BudgetSpent;
    report.Plan = route.Plan;
    report.Coins = route.RouteCoins;
    // A found route is timed by its frames; otherwise this is the moment the farthest x was
    // reached.
    report.Seconds =
        route.Found ? static_cast<float>(route.RouteFrames) * Attempts::LevelAttempt::FRAME_SECONDS
                    : route.FarthestSeconds;
    return report;
}

std::string ReportJson(const PlaytestReport& report) { return Engine::ToJson(report); }

PlaytestReport ParseReportJson(const std::string& text) {
    return Engine::FromJson<PlaytestReport>(text, "the bot's report");
}

}  // namespace Skipmoor::Playtest
