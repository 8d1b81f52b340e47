// One whole frame of the game in a generated level, headless: the world's update, its physics
// steps and the draw list, with the player running right until something stops him (a death
// restarts the level, as in play). Each iteration is one frame of 1/60 s; the counters give the
// median, the 99th percentile and the longest of the frames' times in milliseconds, and what the
// last frame drew.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/graphics/render_service.h"
#include "engine/input.h"
#include "flow/base_scene.h"
#include "flow/session.h"
#include "game_core/game_actions.h"
#include "headless/headless_game.h"

namespace {

using Skipmoor::Headless::HeadlessGame;

constexpr int GENERATED_LEVEL = 60;
constexpr int SETTLE_FRAMES = 120;  // the scene opens, the level builds, the camera arrives

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(fraction * static_cast<double>(values.size() - 1))];
}

void BM_FrameInGeneratedLevel(benchmark::State& state) {
    HeadlessGame game(SKIPMOOR_BUILD_ASSETS);
    Skipmoor::Session::Instance().PlayLevel(GENERATED_LEVEL);
    game.Open(Skipmoor::BaseScene::SceneName(Skipmoor::BaseScene::Scene::LevelHandler));
    game.Frames(SETTLE_FRAMES);
    std::vector<double> milliseconds;
    Engine::InputState& input = Engine::Input::State();
    const Engine::Key right = Skipmoor::Controls::KeyOf(Skipmoor::Action::RunRight);
    for (auto _ : state) {
        input.Press(right);
        auto start = std::chrono::steady_clock::now();
        game.Frames(1);
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        milliseconds.push_back(took.count() * 1000.0);
    }
    input.Release(right);
    const auto& drawn = game.World().GetService<Engine::RenderService>()->LastStats();
    state.counters["visited"] = static_cast<double>(drawn.Visited);
    state.counters["quads"] = static_cast<double>(drawn.Quads);
    state.counters["p50_ms"] = Percentile(milliseconds, 0.50);
    state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
    state.counters["max_ms"] = Percentile(milliseconds, 1.0);
}
BENCHMARK(BM_FrameInGeneratedLevel)
    ->Iterations(3600)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
