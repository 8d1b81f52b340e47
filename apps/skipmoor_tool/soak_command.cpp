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
#include "engine/json/json_writer.h"
#include "engine/util/log.h"
#include "headless/headless_game.h"
#include "headless/memory_watch.h"
#include "headless/soak.h"
#include "tool_args.h"

namespace SkipmoorTool {

namespace {

using Skipmoor::Headless::HeadlessGame;
using Skipmoor::Headless::MemoryWatch;
using Skipmoor::Headless::SoakOutcome;

double Megabytes(long long kb) { return static_cast<double>(kb) / 1024.0; }

// Adds its fields to the object the caller has open and leaves that object open, so it must be
// called between BeginObject and EndObject.
void WriteMemory(Engine::JsonWriter& json, const MemoryWatch& memory) {
    using Skipmoor::Headless::StatusKb;
    // VmHWM is the kernel's high-water mark of resident memory and VmRSS the present size. Both
    // are read while the report is written, with the game still alive, so the end figure includes
    // what the game holds.
    json.Field("peak_rss_mb", std::lround(Megabytes(StatusKb("VmHWM"))));
    json.Field("rss_after_first_minute_mb", std::lround(Megabytes(memory.RssAfterFirstMinuteKb())));
    json.Field("rss_end_mb", std::lround(Megabytes(StatusKb("VmRSS"))));
    json.Field("watched", MemoryWatch::Watched());
    json.Field("allowed_growth_mb", MemoryWatch::ALLOWED_GROWTH_KB / 1024);
    json.Field("memory_checked", memory.Checked());
    json.Key("watched_samples_mb").BeginArray();
    for (const long long kb : memory.Samples()) json.Int(std::lround(Megabytes(kb)));
    json.EndArray();
}

// Builds the whole report as one JSON object. The caller keeps the game and the memory watch alive
// until this returns, as both are read here.
std::string Report(uint32_t seed, const HeadlessGame& game, const SoakOutcome& outcome,
                   const MemoryWatch& memory) {
    const Skipmoor::Headless::SoakCounts& counts = outcome.Counts;
    Engine::JsonWriter json;
    json.BeginObject().Field("seed", seed);
    // Taken from the time the run really lasted, not from the option: 90 seconds of wall time
    // gives 1.5 even if more was asked for.
    json.Field("minutes", outcome.WallSeconds / 60.0, Engine::JsonSignificant(6));
    json.Field("wall_seconds", std::lround(outcome.WallSeconds));
    json.Field("attempts", counts.Attempts).Field("frames", game.FrameCount());
    json.Field("simulated_seconds", std::lround(game.Seconds()));
    json.Field("scenes_opened", counts.ScenesOpened).Field("wins", counts.Wins);
    json.Field("deaths", counts.Deaths).Field("game_overs", counts.GameOvers);
    json.Field("pauses", counts.Pauses).Field("quits", counts.Quits);
    json.Field("nexts", counts.Nexts).Field("flag_events", counts.FlagEvents);
    json.Field("highest_level", counts.HighestLevel);
    const Skipmoor::Headless::EditorCounts& editor = counts.Editor;
    // The editor's counts sit in an object of their own, which has to be closed before
    // WriteMemory, or the memory fields would land inside it.
    json.Key("editor").BeginObject().Field("visits", editor.Visits);
    json.Field("strokes", editor.Strokes).Field("resizes", editor.Resizes);
    json.Field("undos_redos", editor.UndosRedos).Field("saves", editor.Saves);
    json.Field("refused_names", editor.RefusedNames);
    json.Field("library_actions", editor.LibraryActions).Field("checks", editor.Checks);
    json.Field("verdicts", editor.Verdicts).Field("check_cancels", editor.CheckCancels);
    json.Field("test_plays", editor.TestPlays).EndObject();
    WriteMemory(json, memory);
    // The key is written first and its value depends on the outcome: null ends the report at once,
    // while a failure adds its text and then the recent log lines.
    json.Key("failure");
    if (outcome.Failure.empty()) return json.Null().EndObject().Text();
    json.String(outcome.Failure).Key("last_log").BeginArray();
    for (const std::string& line : outcome.Recent) json.String(line);
    return json.EndArray().EndObject().Text();
}

}  // namespace

int RunSoak(CommandArgs args) {
    ToolArgs options(args, {"--minutes", "--frames", "--seed", "--assets"});
    // Either limit will do, but one must be named, since the fallbacks below would otherwise start
    // a day-long run.
    if (!options.Has("--minutes") && !options.Has("--frames"))
        throw UsageError("--minutes or --frames is required");
    constexpr float DAY_MINUTES = 24 * 60;
    // An absent option takes its fallback: --frames alone leaves the minutes at 1440, a full day,
    // and --minutes alone leaves the frames at 0.
    const Skipmoor::Headless::SoakLength length{
        options.GetFloat("--minutes", 0.01f, DAY_MINUTES, DAY_MINUTES),
        options.GetInt("--frames", 1, 1'000'000'000, 0)};
    // The range ends at UINT32_MAX, so the cast loses nothing. The seed is kept in a variable
    // because the report has to name the one really used.
    const auto seed =
        static_cast<uint32_t>(options.GetInt("--seed", 0, UINT32_MAX, std::random_device()()));

    // Set before the game is built, so that its construction is covered too.
    Engine::Log::SetQuiet(true);
    HeadlessGame game(AssetFolder(options));
    MemoryWatch memory;
    const SoakOutcome outcome = Skipmoor::Headless::PlaySoak(game, length, seed, memory);
    std::puts(Report(seed, game, outcome, memory).c_str());
    // Follows the same test as the report: the exit code is 1 exactly when the "failure" field is
    // not null.
    return outcome.Failure.empty() ? 0 : 1;
}

}  // namespace SkipmoorTool
