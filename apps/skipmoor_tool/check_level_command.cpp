// check-level CONTENT SETTINGS [--assets DIR] [--segments N] [--seconds LIMIT]: reads a level
// file pair as the editor and the game do, builds it, and lets the playtest bot look for a route
// from the start to the goal flag with every goal met, for at most LIMIT seconds (the editor's
// limit by default). Prints the verdict as one JSON line; exits 0 when the level can be finished,
// 2 when it cannot, 3 when the search was not finished in time, 1 when the files are bad.
#include <cstdio>
#include <string>

#include "commands.h"
#include "editor/level_editor_scene.h"
#include "editor/level_verdict.h"
#include "level_tool_setup.h"
#include "progress_line.h"
#include "scenes/game_services.h"
#include "scenes/infinity_level.h"
#include "tool_args.h"

namespace SkipmoorTool {

namespace {

constexpr int DEFAULT_SEGMENTS = 20000;
constexpr int MAX_SEGMENTS = 1000000;
constexpr float MAX_SECONDS = 24.0f * 3600.0f;

}  // namespace

int RunCheckLevel(CommandArgs args) {
    if (args.size() < 2) throw UsageError("needs a grid file and a settings file");
    ToolArgs options(args.subspan(2), {"--assets", "--segments", "--seconds"});
    const int segments = options.GetInt("--segments", 1, MAX_SEGMENTS, DEFAULT_SEGMENTS);
    const float seconds =
        options.GetFloat("--seconds", 0.01f, MAX_SECONDS,
                         static_cast<float>(Skipmoor::Editor::LevelEditorScene::CHECK_SECONDS));
    // Read before the log goes quiet, so that a bad pair is reported.
    const Skipmoor::CustomLevelFiles level = ReadLevelPair(args[0], args[1]);
    PrepareLevelRuns(options);
    Skipmoor::Editor::LevelVerdict verdict;
    {
        // On a terminal, how far the search has got; its line ends before the verdict's.
        ProgressLine progress(stderr, "check-level: tries", static_cast<size_t>(segments));
        verdict = Skipmoor::Editor::CheckLevel(
            level, {1, Skipmoor::INFINITY_LEVEL_SCENE, &Skipmoor::AddSimulationServices},
            {15, 100.0f, segments}, seconds, [&](const Skipmoor::Playtest::SearchResult& sofar) {
                progress.Show(static_cast<size_t>(sofar.Segments));
            });
    }
    std::printf("%s\n", Skipmoor::Editor::VerdictJson(verdict).c_str());
    if (!verdict.Error.empty()) return 1;
    if (verdict.Finishable) return 0;
    return verdict.Unfinished ? 3 : 2;
}

}  // namespace SkipmoorTool
