#include "playtest/playtest_bot.h"

#include <cstdio>

namespace Skipmoor::Playtest {

PlaytestReport PlayLevel(const Attempts::AttemptSetup& setup, const SearchSettings& settings) {
    PlaytestReport report;
    report.Level = setup.Level;
    SearchResult route;
    {
        Attempts::LevelAttempt attempt(setup);
        route = SearchRoute(attempt, settings);
    }
    report.Deaths = route.Deaths;
    report.X = route.FarthestX;
    report.Segments = route.Segments;
    report.BudgetSpent = route.BudgetSpent;
    report.Plan = route.Plan;

    Attempts::LevelAttempt replay(setup);
    for (Move move : route.Plan) PlayMove(replay, move, settings.SegmentFrames);
    const Attempts::AttemptState& state = replay.State();
    report.Completed = state.End == Attempts::AttemptEnd::Completed;
    report.Coins = state.Coins;
    report.Seconds = report.Completed
                         ? static_cast<float>(state.Frames) * Attempts::LevelAttempt::FRAME_SECONDS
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
