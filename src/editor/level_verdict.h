#pragma once
// "Can it be finished?": the playtest bot's answer on a level made in the editor. The bot
// searches a route from the start to the goal flag with every goal met; a route found is played
// once more from a fresh build, and the places the player passed are kept so the editor can
// draw it. A search stopped by its time limit says so ("not finished searching"), with where it
// got to. A level with no route names what could not be reached (the goal items a goal still
// needed and the flag, each with its cell) and where the search ended: the nearest it came to
// the first of them.
//
// Cells are counted from 1 as in the level files: column 1 is the file's first cell of a line,
// row 1 its first line.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/json/json_format.h"
#include "flow/custom_level.h"
#include "level_attempt/level_attempt.h"
#include "playtest/playtest_search.h"

namespace Skipmoor::Editor {

// Places in world units are kept to a thousandth.
inline constexpr Engine::JsonNumberFormat VERDICT_PLACE = Engine::JsonDecimals(3);

// A place the bot could not reach.
struct VerdictTarget {
    // The cell kind's name in the level files' vocabulary ("MoneyBag", "Finish").
    std::string Kind;
    int32_t Column = 0;
    int32_t Row = 0;
    // The piece's position in world units.
    float X = 0.0f;
    float Y = 0.0f;

    template <class F>
    void Fields(F& f) {
        f("kind", Kind);
        f("column", Column);
        f("row", Row);
        f("x", X, VERDICT_PLACE);
        f("y", Y, VERDICT_PLACE);
    }
};

struct LevelVerdict {
    bool Finishable = false;
    // Simulated seconds of the route.
    float Seconds = 0.0f;
    int32_t Segments = 0;
    bool BudgetSpent = false;
    // The search ran out of its time before it had an answer: what it names as not reached is
    // only not reached yet.
    bool Unfinished = false;
    // The player's feet at the start and after every move of the route, in world units.
    std::vector<float> RouteX;
    std::vector<float> RouteY;
    // What was not reached, for a person ("the money bag at column 11, row 7 and the goal flag
    // at column 20, row 8"); empty when finishable.
    std::string Unreached;
    // The same places one by one. Empty when finishable, and when the level has no flag.
    std::vector<VerdictTarget> UnreachedTargets;
    // Where the search ended: the player's feet where it came nearest the first unreached place
    // (the farthest right it got when there is none), and the cell the player was in.
    float EndX = 0.0f;
    float EndY = 0.0f;
    int32_t EndColumn = 0;
    int32_t EndRow = 0;
    // False for a verdict kept by an older release, which stored only the end's x: EndColumn is
    // then the column of that x, and EndY and EndRow are unknown.
    bool EndCellKnown = true;
    // Set when the level could not be built; nothing else is then meaningful.
    std::string Error;

    // The verdict's JSON object, in the order it is written: "verdict" first for a person.
    template <class F>
    void Fields(F& f) {
        f.WriteOnly("verdict", Finishable   ? "finishable"
                               : Unfinished ? "not finished searching"
                                            : "not finishable");
        f("finishable", Finishable);
        f("seconds", Seconds, Engine::JsonDecimals(2));
        f("segments", Segments);
        f("budget_spent", BudgetSpent);
        // Verdicts kept by an older release were searched to the end, have only the end's x and
        // no unreached places.
        f.Optional("unfinished", Unfinished);
        f("end_x", EndX, VERDICT_PLACE);
        f.Optional("end_y", EndY, EndCellKnown, VERDICT_PLACE);
        f.Optional("end_column", EndColumn, EndCellKnown);
        f.Optional("end_row", EndRow, EndCellKnown);
        f("unreached", Unreached);
        f.Optional("unreached_targets", UnreachedTargets);
        f("error", Error);
        f("route_x", RouteX, VERDICT_PLACE);
        f("route_y", RouteY, VERDICT_PLACE);
    }
};

// Runs the bot on the level for at most `seconds` of wall time. setup names the level scene and
// its services (its Level number is used as the seed); the level is set as the custom level for
// the bot's attempts and cleared afterwards.
// progress, when given, is told how far the search has got about ten times a second.
LevelVerdict CheckLevel(const CustomLevelFiles& level, const Attempts::AttemptSetup& setup,
                        const Playtest::SearchSettings& settings, double seconds,
                        const std::function<void(const Playtest::SearchResult&)>& progress = {});
// The verdict of a search as far as it has got: "not finished searching" while it is not over.
LevelVerdict VerdictOf(const Playtest::RouteSearch& search);

// One JSON object on one line, with "verdict": "finishable" or "not finishable" first.
std::string VerdictJson(const LevelVerdict& verdict);
// The verdict of such a line; an Engine::JsonError when it is not one.
LevelVerdict ParseVerdictJson(const std::string& text);
// One short line for a person: "finishable in 12.3 s" or "not finishable: ...".
std::string VerdictSummary(const LevelVerdict& verdict);

}  // namespace Skipmoor::Editor
