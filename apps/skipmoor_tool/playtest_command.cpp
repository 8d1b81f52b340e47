// playtest FROM TO [--assets DIR] [--seconds LIMIT] [--jobs N]: the playtest bot on every level
// from FROM to TO, one JSON line per level in level order, then a summary line:
//   {"level":7,"completed":true,"seconds":24.75,"deaths":9,"coins":70,"x":147.84,...}
//   {"summary":true,"levels":200,"completed":196,"share":0.98,"not_completed":[...],...}
// Levels run side by side in child processes, N at a time (by default one per core). The exit
// code is 0 when every level was completed, 2 when some were not, 1 on a bad command line.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "commands.h"
#include "content/game_services.h"
#include "content/infinity_level.h"
#include "json_writer.h"
#include "level_tool_setup.h"
#include "platform/process/children.h"
#include "playtest/playtest_bot.h"
#include "tool_args.h"

namespace SkipmoorTool {

namespace {

using namespace Skipmoor::Playtest;

constexpr long long MAX_JOBS = 256;
constexpr float MAX_SECONDS = MAX_PLAN_MOVES * 15 * LevelAttempt::FRAME_SECONDS;

std::string PlayOne(int32_t level, const SearchSettings& settings) {
    AttemptSetup setup{level, Skipmoor::INFINITY_LEVEL_SCENE, &Skipmoor::AddSimulationServices};
    return ReportJson(PlayLevel(setup, settings));
}

std::string Summary(int32_t levels, const std::vector<int32_t>& notCompleted, double wallSeconds,
                    int jobs) {
    JsonWriter json;
    const int32_t completed = levels - static_cast<int32_t>(notCompleted.size());
    json.Raw("{").Key("summary", true).Raw("true").Key("levels").Int(levels);
    json.Key("completed").Int(completed);
    json.Key("share").Number(static_cast<float>(completed) / static_cast<float>(levels));
    json.Key("not_completed").Raw("[");
    for (size_t i = 0; i < notCompleted.size(); ++i)
        json.Raw(i == 0 ? "" : ",").Int(notCompleted[i]);
    json.Raw("]").Key("wall_seconds").Number(static_cast<float>(wallSeconds));
    json.Key("jobs").Int(jobs).Raw("}\n");
    return json.Text();
}

}  // namespace

int RunPlaytest(CommandArgs args) {
    if (args.size() < 2) throw UsageError("needs the first and the last level number");
    const int32_t from = LevelNumber(args[0]);
    const int32_t to = LevelNumber(args[1]);
    if (to < from) throw UsageError("the last level comes before the first");
    ToolArgs options(args.subspan(2), {"--assets", "--seconds", "--jobs"});
    SearchSettings settings;
    settings.SecondsLimit = options.GetFloat("--seconds", 1.0f, MAX_SECONDS, settings.SecondsLimit);
    const long long cores = std::max(1u, std::thread::hardware_concurrency());
    const int jobs = static_cast<int>(options.GetInt("--jobs", 1, MAX_JOBS, cores));
    PrepareLevelRuns(options);

    const auto started = std::chrono::steady_clock::now();
    std::vector<int32_t> notCompleted;
    Engine::RunInChildren(
        from, to, jobs, [&](int32_t level) { return PlayOne(level, settings); },
        [&](int32_t level, const std::optional<std::string>& line) {
            // A child that failed reports nothing; its level counts as not completed.
            const bool completed = line && line->find("\"completed\":true") != std::string::npos;
            if (!completed) notCompleted.push_back(level);
            std::printf("%s\n",
                        line ? line->c_str()
                             : ("{\"level\":" + std::to_string(level) +
                                ",\"completed\":false,\"error\":\"the bot's process failed\"}")
                                   .c_str());
            std::fflush(stdout);
        });
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::fputs(Summary(to - from + 1, notCompleted, wall, jobs).c_str(), stdout);
    return notCompleted.empty() ? 0 : 2;
}

}  // namespace SkipmoorTool
