// The playtest bot's search, in one process: a whole search and its proof on levels 7, 60 and
// 142 (the tool's `playtest N N` without the process around it), and the editor's check with
// the editor's budget and time limit on levels of its own: the money bag boxed in from its
// tests, and levels 256 columns wide walled off in front of the flag, 32 and 256 rows tall, the
// taller with 1 or 57 rows of coins over its ground (247 or 14,079 coins; each coin taken makes
// a restore build the level again). Counters: segments tried, fresh builds, and whether the
// check ran out of time ("unfinished", 1). And "Show me how" on levels 1, 7 and 60, polled in
// the game's slices of a frame until its route is recorded: "slices" polls, "longest_ms" the
// longest one (the most a frame waits for it), "frames" of the recorded route.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "editor/level_document.h"
#include "editor/level_editor_scene.h"
#include "editor/level_file_texts.h"
#include "editor/level_verdict.h"
#include "engine/util/log.h"
#include "headless/headless_game.h"
#include "playtest/playtest_search.h"
#include "playtest/route_demo.h"
#include "scenes/game_services.h"
#include "scenes/infinity_level.h"

namespace {

using namespace Skipmoor;
using Editor::LevelDocument;
using K = ::Level::Enums::LevelItemType;

const Attempts::AttemptSetup SETUP{1, INFINITY_LEVEL_SCENE, &AddSimulationServices, false};

void SearchLevel(benchmark::State& state) {
    Headless::HeadlessGame game(SKIPMOOR_BUILD_ASSETS);
    Engine::Log::SetQuiet(true);
    const auto level = static_cast<int32_t>(state.range(0));
    Playtest::SearchResult result;
    int64_t rebuilds = 0;
    for (auto _ : state) {
        Playtest::RouteSearch search({level, INFINITY_LEVEL_SCENE, &AddSimulationServices, false},
                                     {});
        search.Finish();
        result = search.Result();
        rebuilds = search.Rebuilds();
    }
    if (!result.Found) state.SkipWithError("no route found");
    state.counters["segments"] = static_cast<double>(result.Segments);
    state.counters["rebuilds"] = static_cast<double>(rebuilds);
}

LevelDocument Boxed() {
    LevelDocument level(8, 9);
    level.Fill({7, 0}, {7, 8}, K::Land);
    level.Fill({5, 4}, {6, 6}, K::Land);
    level.Set({6, 5}, K::MoneyBag);
    level.SetGoal(K::MoneyBag, 1);
    level.Set({6, 1}, K::Start);
    level.Set({6, 7}, K::Finish);
    return level;
}

// coinRows rows of coins over the ground, from column 4 to the wall.
LevelDocument Walled(int32_t rows, int32_t coinRows) {
    LevelDocument level(rows, 256);
    level.Fill({rows - 1, 0}, {rows - 1, 255}, K::Land);
    level.Fill({0, 250}, {rows - 2, 250}, K::Land);
    if (coinRows > 0) level.Fill({rows - 2 - coinRows, 3}, {rows - 3, 249}, K::Coin);
    level.Set({rows - 2, 1}, K::Start);
    level.Set({rows - 2, 253}, K::Finish);
    return level;
}

void CheckEditorLevel(benchmark::State& state) {
    Headless::HeadlessGame game(SKIPMOOR_BUILD_ASSETS);
    Engine::Log::SetQuiet(true);
    const LevelDocument level = state.range(0) == 0
                                    ? Boxed()
                                    : Walled(static_cast<int32_t>(state.range(0)), state.range(1));
    const CustomLevelFiles files{"bench", Editor::ContentText(level), Editor::SettingsText(level),
                                 ""};
    Editor::LevelVerdict verdict;
    for (auto _ : state) {
        verdict = Editor::CheckLevel(files, SETUP, Editor::LevelEditorScene::BOT_SEARCH,
                                     Editor::LevelEditorScene::CHECK_SECONDS);
    }
    if (!verdict.Error.empty()) state.SkipWithError(verdict.Error.c_str());
    if (verdict.Finishable) state.SkipWithError("a walled level found finishable");
    state.counters["segments"] = verdict.Segments;
    state.counters["unfinished"] = verdict.Unfinished ? 1.0 : 0.0;
}

void ShowMeHow(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Headless::HeadlessGame game(SKIPMOOR_BUILD_ASSETS);
    Engine::Log::SetQuiet(true);
    Attempts::AttemptSetup setup = SETUP;
    setup.Level = static_cast<int32_t>(state.range(0));
    double longest = 0.0;
    int64_t slices = 0;
    size_t frames = 0;
    for (auto _ : state) {
        Playtest::RouteDemo demo(std::nullopt, setup, {});
        for (bool working = true; working; ++slices) {
            const Clock::time_point start = Clock::now();
            working = demo.Poll(std::chrono::milliseconds(6)) < Playtest::RouteDemo::Stage::Ready;
            longest = std::max(
                longest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        if (demo.Current() != Playtest::RouteDemo::Stage::Ready) state.SkipWithError("no route");
        frames = demo.Run().Frames.size();
    }
    state.counters["slices"] = static_cast<double>(slices);
    state.counters["longest_ms"] = longest;
    state.counters["frames"] = static_cast<double>(frames);
}

}  // namespace

BENCHMARK(ShowMeHow)->ArgName("level")->Arg(1)->Arg(7)->Arg(60)->Iterations(1)->Unit(
    benchmark::kMillisecond);
BENCHMARK(SearchLevel)->ArgName("level")->Arg(7)->Arg(60)->Arg(142)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckEditorLevel)
    ->ArgNames({"rows", "coin_rows"})
    ->Args({0, 0})
    ->Args({32, 0})
    ->Args({256, 1})
    ->Args({256, 57})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
