#include "playtest/playtest_bot.h"

#include <cstdio>

namespace Skipmoor::Playtest {

PlaytestReport PlayLevel(const Attempts::AttemptSetup& setup, const SearchSettings& settings) {
    RouteSearch search(setup, settings);
    search.Finish();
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
    report.Seconds =
        route.Found ? static_cast<float>(route.RouteFrames) * Attempts::LevelAttempt::FRAME_SECONDS
                    : route.FarthestSeconds;
    return report;
}

std::string ReportJson(const PlaytestReport& report) {
    char numbers[256];
    std::snprintf(numbers, sizeof numbers,
                  "{\"level\":%d,\"completed\":%s,\"seconds\":%.2f,\"deaths\":%lld,\"coins\":%d,"
                  "\"x\":%.2f,\"segments\":%lld,\"budget_spent\":%s,",
                  report.Level, report.Completed ? "true" : "false", report.Seconds,
                  static_cast<long long>(report.Deaths), report.Coins, report.X,
                  static_cast<long long>(report.Segments), report.BudgetSpent ? "true" : "false");
    // The letters need no escaping in JSON.
    return std::string(numbers) + "\"plan\":\"" + PlanText(report.Plan) + "\"}";
}

}  // namespace Skipmoor::Playtest
