// soak --minutes M [--seed S] [--assets DIR]: the whole game, headless from the title, played at
// random for M minutes of wall time (see headless/soak.h); then one JSON line of figures on
// stdout:
//   {"seed":1,"minutes":2,"attempts":310,"frames":512000,"scenes_opened":95,"wins":20,...}
// The exit code is 1 when the run failed. --seed seeds the player's choices (by default a random
// seed, which the report names).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "commands.h"
#include "engine/util/log.h"
#include "headless/headless_game.h"
#include "headless/memory_watch.h"
#include "headless/soak.h"
#include "json_writer.h"
#include "tool_args.h"

namespace SkipmoorTool {

namespace {

using Skipmoor::Headless::HeadlessGame;
using Skipmoor::Headless::MemoryWatch;
using Skipmoor::Headless::SoakOutcome;

double Megabytes(long long kb) { return static_cast<double>(kb) / 1024.0; }

void WriteMemory(JsonWriter& json, const MemoryWatch& memory) {
    using Skipmoor::Headless::StatusKb;
    json.Key("peak_rss_mb").Int(std::lround(Megabytes(StatusKb("VmHWM"))));
    json.Key("rss_after_first_minute_mb")
        .Int(std::lround(Megabytes(memory.RssAfterFirstMinuteKb())));
    json.Key("rss_end_mb").Int(std::lround(Megabytes(StatusKb("VmRSS"))));
    json.Key("watched").String(MemoryWatch::Watched());
    json.Key("allowed_growth_mb").Int(MemoryWatch::ALLOWED_GROWTH_KB / 1024);
    json.Key("memory_checked").Raw(memory.Checked() ? "true" : "false");
    json.Key("watched_samples_mb").Raw("[");
    const std::vector<long long>& samples = memory.Samples();
    for (size_t i = 0; i < samples.size(); ++i)
        json.Raw(i ? "," : "").Int(std::lround(Megabytes(samples[i])));
    json.Raw("]");
}

std::string Report(uint32_t seed, double minutes, const HeadlessGame& game,
                   const SoakOutcome& outcome, const MemoryWatch& memory) {
    const Skipmoor::Headless::SoakCounts& counts = outcome.Counts;
    JsonWriter json;
    char minutesText[32];
    std::snprintf(minutesText, sizeof minutesText, "%g", minutes);
    json.Raw("{").Key("seed", true).Int(seed).Key("minutes").Raw(minutesText);
    json.Key("wall_seconds").Int(std::lround(outcome.WallSeconds));
    json.Key("attempts").Int(counts.Attempts).Key("frames").Int(game.FrameCount());
    json.Key("simulated_seconds").Int(std::lround(game.Seconds()));
    json.Key("scenes_opened").Int(counts.ScenesOpened).Key("wins").Int(counts.Wins);
    json.Key("deaths").Int(counts.Deaths).Key("game_overs").Int(counts.GameOvers);
    json.Key("pauses").Int(counts.Pauses).Key("quits").Int(counts.Quits);
    json.Key("nexts").Int(counts.Nexts).Key("flag_events").Int(counts.FlagEvents);
    json.Key("highest_level").Int(counts.HighestLevel);
    WriteMemory(json, memory);
    json.Key("failure");
    if (outcome.Failure.empty()) return json.Raw("null}").Text();
    json.String(outcome.Failure).Key("last_log").Raw("[");
    for (const std::string& line : outcome.Recent)
        json.Raw(&line == &outcome.Recent.front() ? "" : ",").String(line);
    return json.Raw("]}").Text();
}

}  // namespace

int RunSoak(CommandArgs args) {
    ToolArgs options(args, {"--minutes", "--seed", "--assets"});
    if (!options.Has("--minutes")) throw UsageError("--minutes is required");
    const double minutes = options.GetFloat("--minutes", 0.01f, 24 * 60, 0.0f);
    const auto seed =
        static_cast<uint32_t>(options.GetInt("--seed", 0, UINT32_MAX, std::random_device()()));

    Engine::Log::SetQuiet(true);
    HeadlessGame game(AssetFolder(options));
    MemoryWatch memory;
    const SoakOutcome outcome = Skipmoor::Headless::PlaySoak(game, minutes, seed, memory);
    std::puts(Report(seed, minutes, game, outcome, memory).c_str());
    return outcome.Failure.empty() ? 0 : 1;
}

}  // namespace SkipmoorTool
