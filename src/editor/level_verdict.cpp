#include "editor/level_verdict.h"

#include <cmath>
#include <cstdio>
#include <exception>

#include "game_core/player_possibility.h"
#include "platform/json/json.h"
#include "playtest/playtest_moves.h"

namespace Skipmoor::Editor {

namespace {

using Playtest::AttemptEnd;
using Playtest::LevelAttempt;

// Unsets the custom level however the check ends.
struct CustomLevelScope {
    explicit CustomLevelScope(const CustomLevelFiles& level) { CustomLevel::Set(level); }
    ~CustomLevelScope() { CustomLevel::Clear(); }
};

std::string Unreached(const Playtest::LevelLayout& layout) {
    if (layout.Flags.empty()) return "the goal flag (the level has none)";
    if (layout.Goals.empty()) return "the goal flag";
    std::string goals;
    for (const ::Level::LevelGoal& goal : layout.Goals) {
        if (!goals.empty()) goals += ", ";
        goals += std::to_string(goal.Count) + " " + ::Level::Enums::ToString(goal.Type);
    }
    return "the goals (" + goals + ") and the goal flag";
}

void AppendPlace(LevelVerdict& verdict, Engine::Vec2 at) {
    verdict.RouteX.push_back(at.x);
    verdict.RouteY.push_back(at.y);
}

std::string Numbers(const std::vector<float>& values) {
    std::string text = "[";
    char buffer[32];
    for (size_t i = 0; i < values.size(); ++i) {
        std::snprintf(buffer, sizeof buffer, "%s%.3f", i ? "," : "",
                      static_cast<double>(values[i]));
        text += buffer;
    }
    return text + "]";
}

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            out += ' ';
            continue;
        }
        out += c;
    }
    return out + "\"";
}

}  // namespace

LevelVerdict CheckLevel(const CustomLevelFiles& level, const Playtest::AttemptSetup& setup,
                        const Playtest::SearchSettings& settings) {
    CustomLevelScope scope(level);
    LevelVerdict verdict;
    try {
        Playtest::SearchResult route;
        Playtest::LevelLayout layout;
        {
            LevelAttempt attempt(setup);
            layout = attempt.Layout();
            route = Playtest::SearchRoute(attempt, settings);
        }
        verdict.Segments = static_cast<int32_t>(route.Segments);
        verdict.BudgetSpent = route.BudgetSpent;
        verdict.EndX = route.FarthestX;
        verdict.Seconds = route.FarthestSeconds;
        LevelAttempt replay(setup);
        AppendPlace(verdict, replay.State().Player);
        for (Playtest::Move move : route.Plan) {
            Playtest::PlayMove(replay, move, settings.SegmentFrames);
            AppendPlace(verdict, replay.State().Player);
        }
        verdict.Finishable = route.Found && replay.State().End == AttemptEnd::Completed;
        if (verdict.Finishable) {
            verdict.Seconds =
                static_cast<float>(replay.State().Frames) * LevelAttempt::FRAME_SECONDS;
        } else {
            verdict.RouteX.clear();
            verdict.RouteY.clear();
            verdict.Unreached = Unreached(layout);
        }
    } catch (const std::exception& error) {
        verdict = LevelVerdict{};
        verdict.Error = error.what();
    }
    return verdict;
}

std::string VerdictJson(const LevelVerdict& verdict) {
    char numbers[160];
    std::snprintf(numbers, sizeof numbers,
                  "\"finishable\":%s,\"seconds\":%.2f,\"segments\":%d,\"budget_spent\":%s,"
                  "\"end_x\":%.3f,",
                  verdict.Finishable ? "true" : "false", static_cast<double>(verdict.Seconds),
                  verdict.Segments, verdict.BudgetSpent ? "true" : "false",
                  static_cast<double>(verdict.EndX));
    return std::string("{\"verdict\":") +
           (verdict.Finishable ? "\"finishable\"," : "\"not finishable\",") + numbers +
           "\"unreached\":" + Quoted(verdict.Unreached) + ",\"error\":" + Quoted(verdict.Error) +
           ",\"route_x\":" + Numbers(verdict.RouteX) + ",\"route_y\":" + Numbers(verdict.RouteY) +
           "}";
}

LevelVerdict ParseVerdictJson(const std::string& text) {
    LevelVerdict verdict = Engine::FromJson<LevelVerdict>(text, "the bot's verdict");
    if (verdict.RouteX.size() != verdict.RouteY.size()) {
        throw Engine::JsonError("the bot's verdict: the route's x and y differ in length");
    }
    return verdict;
}

std::string VerdictSummary(const LevelVerdict& verdict) {
    char line[200];
    if (!verdict.Error.empty()) return "cannot be built: " + verdict.Error;
    if (verdict.Finishable) {
        std::snprintf(line, sizeof line, "finishable: a route of %.1f s",
                      static_cast<double>(verdict.Seconds));
        return line;
    }
    const long column = std::lround(verdict.EndX / ::Level::PlayerPossibility::BlockSize) + 1;
    std::snprintf(
        line, sizeof line, "not finishable: could not reach %s; the search ended at column %ld%s",
        verdict.Unreached.c_str(), column, verdict.BudgetSpent ? " (it ran out of tries)" : "");
    return line;
}

}  // namespace Skipmoor::Editor
