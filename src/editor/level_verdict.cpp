#include "editor/level_verdict.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <optional>

#include "engine/json/json.h"
#include "engine/json/json_writer.h"
#include "game_core/cell_kinds.h"
#include "game_core/player_possibility.h"
#include "playtest/playtest_moves.h"
#include "playtest/playtest_search.h"

namespace Skipmoor::Editor {

namespace {

using Attempts::AttemptEnd;
using Attempts::LevelAttempt;
using ::Level::Enums::LevelItemType;

// Unsets the custom level however the check ends.
struct CustomLevelScope {
    // The custom level is state shared by the whole program, and the destructor clears it instead
    // of restoring an earlier one. Two such scopes must therefore not overlap.
    explicit CustomLevelScope(const CustomLevelFiles& level) { CustomLevel::Set(level); }
    ~CustomLevelScope() { CustomLevel::Clear(); }
};

constexpr float CELL = ::Level::PlayerPossibility::BlockSize;
// How often a check that runs to its end tells how far it has got.
constexpr std::chrono::milliseconds PROGRESS_EVERY{100};
// Far beyond any level: keeps the cell of a stray point a number.
constexpr float FAR_CELLS = 1.0e6f;

// The level file's column or row (from 1) of a piece's position along an axis, in cells.
int32_t FileIndex(float cells) {
    // Written as a negated "less than" so that NaN is caught as well: it fails every comparison
    // and ends up at +FAR_CELLS. Without the clamp, converting such a value to an integer would
    // have no dependable result.
    if (!(std::fabs(cells) < FAR_CELLS)) cells = cells < 0.0f ? -FAR_CELLS : FAR_CELLS;
    // Positions are cell centres, so rounding finds the cell: 2.4 cells rounds to 2, which is
    // column 3 in the file.
    return static_cast<int32_t>(std::lround(cells)) + 1;
}
int32_t ColumnOf(Engine::Vec2 at) { return FileIndex(at.x / CELL); }
// World y grows upwards while file rows count downwards, hence the minus: y at -2 cells is row 3.
int32_t RowOf(Engine::Vec2 at) { return FileIndex(-at.y / CELL); }

// "goal flag", "money bag", "citizen 2".
std::string KindWords(LevelItemType kind) {
    if (kind == LevelItemType::Finish) return "goal flag";
    std::string words;
    for (char c : ::Level::Enums::ToString(kind)) {
        // The character functions are undefined for negative values, so each char is made unsigned
        // first.
        const auto letter = static_cast<unsigned char>(c);
        // A capital starts a word, and so does the first digit after a non-digit: "MoneyBag" gives
        // "money bag" and "Table12" gives "table 12", not "table 1 2".
        const bool starts =
            std::isupper(letter) || (std::isdigit(letter) && !words.empty() &&
                                     !std::isdigit(static_cast<unsigned char>(words.back())));
        if (starts && !words.empty()) words += ' ';
        words += static_cast<char>(std::tolower(letter));
    }
    return words;
}

// A place the search could not reach, and how near it came.
struct Missed {
    LevelItemType Kind;
    VerdictTarget Target;
    Playtest::Approach Approach;
    // A flag touched before the goals were met.
    bool TouchedEarly = false;
};

Missed MissedAt(LevelItemType kind, Engine::Vec2 at, const Playtest::Approach& approach) {
    // Records both the cell in the level file and the exact world position. TouchedEarly keeps its
    // default of false.
    return {kind, {::Level::Enums::ToString(kind), ColumnOf(at), RowOf(at), at.x, at.y}, approach};
}

// The places the route needed that no segment of the search reached: the goal items of every
// goal that too few were taken for, then the flag (the one it came nearest). A flag that was
// touched is still named when nothing else is, as it was never reached with the goals met.
std::vector<Missed> MissedPlaces(const Attempts::LevelLayout& layout,
                                 const Playtest::SearchResult& route) {
    const size_t items = layout.GoalItems.size();
    std::vector<Missed> missed;
    std::vector<bool> named(items, false);
    for (const ::Level::LevelGoal& goal : layout.Goals) {
        int32_t taken = 0;
        for (size_t i = 0; i < items; ++i) {
            taken += layout.GoalItems[i].Type == goal.Type && route.Approaches.at(i).Reached;
        }
        if (taken >= goal.Count) continue;
        for (size_t i = 0; i < items; ++i) {
            const Attempts::GoalItemPlace& item = layout.GoalItems[i];
            if (item.Type != goal.Type || route.Approaches.at(i).Reached || named[i]) continue;
            named[i] = true;
            missed.push_back(MissedAt(item.Type, item.Position, route.Approaches.at(i)));
        }
    }
    std::optional<size_t> nearestFlag;
    bool flagTouched = false;
    for (size_t f = 0; f < layout.Flags.size(); ++f) {
        const Playtest::Approach& approach = route.Approaches.at(items + f);
        flagTouched = flagTouched || approach.Reached;
        if (!nearestFlag || approach.Distance < route.Approaches.at(items + *nearestFlag).Distance)
            nearestFlag = f;
    }
    if (nearestFlag && (!flagTouched || missed.empty())) {
        missed.push_back(MissedAt(LevelItemType::Finish, layout.Flags[*nearestFlag],
                                  route.Approaches.at(items + *nearestFlag)));
        missed.back().TouchedEarly = flagTouched;
    }
    return missed;
}

std::string Describe(const std::vector<Missed>& missed) {
    std::string text;
    for (size_t i = 0; i < missed.size(); ++i) {
        // Joins three places as "a, b and c": the last is preceded by " and ", the others by a
        // comma.
        if (i > 0) text += i + 1 == missed.size() ? " and " : ", ";
        const VerdictTarget& target = missed[i].Target;
        text += "the " + KindWords(missed[i].Kind) + " at column " + std::to_string(target.Column) +
                ", row " + std::to_string(target.Row);
        if (missed[i].TouchedEarly) text += " with every goal met";
    }
    return text;
}

// Names what the search could not reach and places its end by the nearest it came to the first.
void DescribeMisses(LevelVerdict& verdict, const Attempts::LevelLayout& layout,
                    const Playtest::SearchResult& route) {
    const std::vector<Missed> missed = MissedPlaces(layout, route);
    Engine::Vec2 end{route.FarthestX, route.FarthestY};
    if (missed.empty()) {
        verdict.Unreached = "the goal flag (the level has none)";
    } else {
        verdict.Unreached = Describe(missed);
        end = missed.front().Approach.Nearest;
    }
    for (const Missed& place : missed) verdict.UnreachedTargets.push_back(place.Target);
    verdict.EndX = end.x;
    verdict.EndY = end.y;
    // The cell of the player's middle, half a cell above its feet.
    const Engine::Vec2 middle = end + Engine::Vec2(0.0f, CELL * 0.5f);
    verdict.EndColumn = ColumnOf(middle);
    verdict.EndRow = RowOf(middle);
}

// Adds to both lists together, as ParseVerdictJson refuses a route whose x and y differ in length.
void AppendPlace(LevelVerdict& verdict, Engine::Vec2 at) {
    verdict.RouteX.push_back(at.x);
    verdict.RouteY.push_back(at.y);
}

}  // namespace

LevelVerdict VerdictOf(const Playtest::RouteSearch& search) {
    const Playtest::SearchResult& route = search.Result();
    LevelVerdict verdict;
    verdict.Segments = static_cast<int32_t>(route.Segments);
    verdict.BudgetSpent = route.BudgetSpent;
    verdict.Unfinished = !search.Over();
    verdict.Finishable = route.Found;
    if (!verdict.Finishable) {
        verdict.Seconds = route.FarthestSeconds;
        DescribeMisses(verdict, search.Layout(), route);
        return verdict;
    }
    verdict.Seconds = static_cast<float>(route.RouteFrames) * LevelAttempt::FRAME_SECONDS;
    for (Engine::Vec2 place : route.Places) AppendPlace(verdict, place);
    return verdict;
}

LevelVerdict CheckLevel(const CustomLevelFiles& level, const Attempts::AttemptSetup& setup,
                        const Playtest::SearchSettings& settings, double seconds,
                        const std::function<void(const Playtest::SearchResult&)>& progress) {
    CustomLevelScope scope(level);
    try {
        Playtest::RouteSearch search(setup, settings);
        using Clock = std::chrono::steady_clock;
        const Clock::time_point until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                           std::chrono::duration<double>(seconds));
        while (!search.Advance(std::min<Clock::duration>(PROGRESS_EVERY, until - Clock::now())) &&
               Clock::now() < until) {
            if (progress) progress(search.Result());
        }
        return VerdictOf(search);
    } catch (const std::exception& error) {
        LevelVerdict verdict;
        verdict.Error = error.what();
        return verdict;
    }
}

std::string VerdictJson(const LevelVerdict& verdict) { return Engine::ToJson(verdict); }

LevelVerdict ParseVerdictJson(const std::string& text) {
    LevelVerdict verdict = Engine::FromJson<LevelVerdict>(text, "the bot's verdict");
    if (verdict.RouteX.size() != verdict.RouteY.size()) {
        throw Engine::JsonError("the bot's verdict: the route's x and y differ in length");
    }
    // The column depends on x alone, so it can be worked out from end_x, which is always written;
    // the 0 for y is not used. The row cannot be recovered this way and stays unknown.
    if (!verdict.EndCellKnown) verdict.EndColumn = ColumnOf({verdict.EndX, 0.0f});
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
    const std::string row =
        verdict.EndCellKnown ? ", row " + std::to_string(verdict.EndRow) : std::string();
    if (verdict.Unfinished) {
        return "not finished searching: it has not yet reached " + verdict.Unreached +
               "; it got to column " + std::to_string(verdict.EndColumn) + row;
    }
    return "not finishable: could not reach " + verdict.Unreached +
           "; the search ended at column " + std::to_string(verdict.EndColumn) + row +
           (verdict.BudgetSpent ? " (it ran out of tries)" : "");
}

}  // namespace Skipmoor::Editor
