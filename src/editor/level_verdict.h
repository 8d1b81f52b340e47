#pragma once
// "Can it be finished?": the playtest bot's answer on a level made in the editor. The bot
// searches a route from the start to the goal flag with every goal met; a route found is played
// once more from a fresh build, and the places the player passed are kept so the editor can
// draw it. A level with no route says what could not be reached and how far right the search
// got.
#include <cstdint>
#include <string>
#include <vector>

#include "flow/custom_level.h"
#include "playtest/playtest_attempt.h"
#include "playtest/playtest_search.h"

namespace Skipmoor::Editor {

struct LevelVerdict {
    bool Finishable = false;
    // Simulated seconds of the route.
    float Seconds = 0.0f;
    int32_t Segments = 0;
    bool BudgetSpent = false;
    // The player's feet at the start and after every move of the route, in world units.
    std::vector<float> RouteX;
    std::vector<float> RouteY;
    // What was not reached ("the goal flag", or the goals and the flag), empty when finishable.
    std::string Unreached;
    // The farthest right the search got, in world units.
    float EndX = 0.0f;
    // Set when the level could not be built; nothing else is then meaningful.
    std::string Error;

    template <class F>
    void Fields(F& f) {
        f("finishable", Finishable);
        f("seconds", Seconds);
        f("segments", Segments);
        f("budget_spent", BudgetSpent);
        f("route_x", RouteX);
        f("route_y", RouteY);
        f("unreached", Unreached);
        f("end_x", EndX);
        f("error", Error);
    }
};

// Runs the bot on the level. setup names the level scene and its services (its Level number is
// used as the seed); the level is set as the custom level for the bot's attempts and cleared
// afterwards. Must run in a process of a single thread (the search forks).
LevelVerdict CheckLevel(const CustomLevelFiles& level, const Playtest::AttemptSetup& setup,
                        const Playtest::SearchSettings& settings);

// One JSON object on one line, with "verdict": "finishable" or "not finishable" first.
std::string VerdictJson(const LevelVerdict& verdict);
// The verdict of such a line; an Engine::JsonError when it is not one.
LevelVerdict ParseVerdictJson(const std::string& text);
// One short line for a person: "finishable in 12.3 s" or "not finishable: ...".
std::string VerdictSummary(const LevelVerdict& verdict);

}  // namespace Skipmoor::Editor
