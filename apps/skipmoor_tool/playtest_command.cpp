// playtest FROM TO | --levels FILE [--assets DIR] [--seconds LIMIT] [--jobs N]: the playtest bot
// on every level from FROM to TO, or on the level numbers listed in FILE (one a line, blank lines
// ignored), one JSON line per level in the order given, then a summary line:
//   {"level":7,"completed":true,"seconds":24.75,"deaths":9,"coins":70,"x":147.84,...}
//   {"summary":true,"levels":200,"completed":196,"share":0.98,"not_completed":[...],...}
// Levels run side by side in child processes, N at a time (by default one per core). The exit
// code is 0 when every level was completed, 2 when some were not, 1 on a bad command line. On a
// terminal, stderr shows how far the run is.
#include <chrono>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "commands.h"
#include "engine/json/json.h"
#include "engine/json/json_writer.h"
#include "engine/process/children.h"
#include "engine/util/regular_file.h"
#include "level_tool_setup.h"
#include "playtest/playtest_bot.h"
#include "progress_line.h"
#include "scenes/game_services.h"
#include "scenes/infinity_level.h"
#include "tool_args.h"

namespace SkipmoorTool {

namespace {

using namespace Skipmoor::Playtest;
using namespace Skipmoor::Attempts;

constexpr long long MAX_JOBS = 256;
// A level's search ends by its segment budget in seconds (minutes under the sanitizers); a process
// still at it after this is stuck, and its level counts as not completed rather than holding up
// the run.
constexpr auto LEVEL_WALL_LIMIT = std::chrono::minutes(10);
constexpr float MAX_SECONDS = MAX_PLAN_MOVES * 15 * LevelAttempt::FRAME_SECONDS;
// A list of a million level numbers is far more than a run can play.
constexpr size_t MAX_LISTED_LEVELS = 1'000'000;
constexpr uint64_t MAX_LIST_BYTES = 16u << 20;

// The levels to play, one by one: a range is walked as it goes, never listed.
struct Levels {
    size_t Count = 0;
    std::function<int32_t(size_t)> At;
};

Levels LevelRange(int32_t from, int32_t to) {
    if (to < from) throw UsageError("the last level comes before the first");
    const auto count = static_cast<size_t>(static_cast<int64_t>(to) - from + 1);
    return {count,
            [from](size_t i) { return static_cast<int32_t>(from + static_cast<int64_t>(i)); }};
}

Levels Listed(std::vector<int32_t> levels) {
    const size_t count = levels.size();
    return {count, [levels = std::move(levels)](size_t i) { return levels[i]; }};
}

std::vector<int32_t> ListedLevels(const std::string& file) {
    Engine::FileRead read = Engine::ReadRegularFile(file, {MAX_LIST_BYTES});
    if (!read.IsRead()) {
        throw UsageError("cannot read the level list " + file +
                         (read.IsRefused() ? ": " + read.Reason : ": no such file"));
    }
    std::vector<int32_t> levels;
    std::istringstream lines(read.Bytes);
    std::string text;
    for (size_t line = 1; std::getline(lines, text); ++line) {
        const size_t first = text.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        const size_t last = text.find_last_not_of(" \t\r");
        try {
            levels.push_back(LevelNumber(std::string_view(text).substr(first, last - first + 1)));
        } catch (const UsageError& error) {
            throw UsageError(file + ", line " + std::to_string(line) + ": " + error.what());
        }
        if (levels.size() > MAX_LISTED_LEVELS) {
            throw UsageError(file + " lists more than " + std::to_string(MAX_LISTED_LEVELS) +
                             " levels");
        }
    }
    if (levels.empty()) throw UsageError(file + " lists no level");
    return levels;
}

std::string PlayOne(int32_t level, const SearchSettings& settings) {
    AttemptSetup setup{level, Skipmoor::INFINITY_LEVEL_SCENE, &Skipmoor::AddSimulationServices};
    return ReportJson(PlayLevel(setup, settings));
}

bool Completed(const std::string& reportLine) {
    try {
        return ParseReportJson(reportLine).Completed;
    } catch (const Engine::JsonError&) {
        return false;
    }
}

// The line of a level whose child process ended without a report.
std::string FailedLine(int32_t level) {
    Engine::JsonWriter json;
    json.BeginObject().Field("level", level).Field("completed", false);
    return json.Field("error", "the bot's process failed").EndObject().Text();
}

std::string Summary(size_t levels, const std::vector<int32_t>& notCompleted, double wallSeconds,
                    int jobs) {
    Engine::JsonWriter json;
    const size_t completed = levels - notCompleted.size();
    json.BeginObject().Field("summary", true).Field("levels", levels);
    json.Field("completed", completed);
    json.Field("share", static_cast<float>(completed) / static_cast<float>(levels));
    json.Field("not_completed", notCompleted);
    json.Field("wall_seconds", static_cast<float>(wallSeconds));
    json.Field("jobs", jobs).EndObject();
    return json.Text() + "\n";
}

}  // namespace

int RunPlaytest(CommandArgs args) {
    const bool listed = !args.empty() && args[0] == "--levels";
    if (!listed && args.size() < 2) {
        throw UsageError("needs the first and the last level number, or --levels FILE");
    }
    ToolArgs options(args.subspan(listed ? 0 : 2), {"--assets", "--seconds", "--jobs", "--levels"});
    const Levels levels = listed ? Listed(ListedLevels(options.GetString("--levels")))
                                 : LevelRange(LevelNumber(args[0]), LevelNumber(args[1]));
    SearchSettings settings;
    settings.SecondsLimit = options.GetFloat("--seconds", 1.0f, MAX_SECONDS, settings.SecondsLimit);
    const long long cores = std::max(1u, std::thread::hardware_concurrency());
    const int jobs = static_cast<int>(options.GetInt("--jobs", 1, MAX_JOBS, cores));
    PrepareLevelRuns(options);

    const auto started = std::chrono::steady_clock::now();
    std::vector<int32_t> notCompleted;
    ProgressLine progress(stderr, "playtest", levels.Count);
    Engine::RunInChildren(
        levels.Count, levels.At, jobs, [&](int32_t level) { return PlayOne(level, settings); },
        [&](int32_t level, const std::optional<std::string>& line) {
            // A child that failed reports nothing; its level counts as not completed.
            const bool completed = line && Completed(*line);
            if (!completed) notCompleted.push_back(level);
            std::printf("%s\n", line ? line->c_str() : FailedLine(level).c_str());
            std::fflush(stdout);
            progress.Step();
        },
        LEVEL_WALL_LIMIT);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::fputs(Summary(levels.Count, notCompleted, wall, jobs).c_str(), stdout);
    return notCompleted.empty() ? 0 : 2;
}

}  // namespace SkipmoorTool
