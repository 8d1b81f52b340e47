// Building a level from scratch as an attempt does: a fresh world with the game's headless
// services opens the level scene and its level start places every piece. Level 60 is generated;
// level 6 is read from its files. The time is the two frames of the build (the scene opens at
// the end of the first, its level start runs in the second); "teardown_us" is what closing the
// world costs afterwards, with the level played for one frame in between, as a level is left
// in the game; "first_frame_us" is that played frame, whose physics step meets every piece, and
// "bodies" and "fixtures" are what the physics holds after it. A build that logs an error fails
// the benchmark.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/physics/physics_service.h"
#include "engine/util/log.h"
#include "engine/util/resources.h"
#include "engine/util/settings_store.h"
#include "engine/world.h"
#include "flow/session.h"
#include "level_content/level_generate.h"
#include "scenes/game_services.h"
#include "scenes/infinity_level.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

void BuildLevel(benchmark::State& state) {
    const auto level = static_cast<int32_t>(state.range(0));
    Engine::Resources::SetRoot(SKIPMOOR_BUILD_ASSETS);
    Engine::Settings::Open(std::filesystem::temp_directory_path() / "skipmoor-bench-level" /
                           "settings");
    Engine::Log::SetQuiet(true);
    Skipmoor::RegisterInfinityLevel();
    size_t pieces = 0;
    double teardown = 0.0;
    double firstFrame = 0.0;
    size_t bodies = 0;
    size_t fixtures = 0;
    for (auto _ : state) {
        Engine::LogCapture log;
        auto world = std::make_unique<Engine::World>();
        Skipmoor::AddHeadlessServices(*world);
        Skipmoor::Session::Instance().PlayLevel(level);
        const Clock::time_point start = Clock::now();
        world->OpenScene(Skipmoor::INFINITY_LEVEL_SCENE);
        world->Frame(0.0);
        world->Frame(0.0);
        const Clock::time_point built = Clock::now();
        state.SetIterationTime(Seconds(start, built));

        pieces = world->FindObjectOfType<Skipmoor::Level_generate>()->Owner().ChildCount();
        const Clock::time_point playing = Clock::now();
        world->Frame(1.0 / 60.0);  // its physics step meets every piece
        firstFrame += Seconds(playing, Clock::now());
        bodies = world->GetService<Engine::PhysicsService>()->BodyCount();
        fixtures = world->GetService<Engine::PhysicsService>()->FixtureCount();
        const Clock::time_point closing = Clock::now();
        world.reset();
        teardown += Seconds(closing, Clock::now());
        for (const Engine::LogLine& line : log.Lines()) {
            if (line.Level == Engine::LogLevel::Error) {
                state.SkipWithError(("the build logged: " + line.Text).c_str());
                break;
            }
        }
    }
    Engine::Settings::Close();
    state.counters["pieces"] = static_cast<double>(pieces);
    state.counters["bodies"] = static_cast<double>(bodies);
    state.counters["fixtures"] = static_cast<double>(fixtures);
    const auto iterations =
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["first_frame_us"] = 1e6 * firstFrame / iterations;
    state.counters["teardown_us"] = 1e6 * teardown / iterations;
}

}  // namespace

BENCHMARK(BuildLevel)
    ->ArgName("level")
    ->Arg(60)
    ->Arg(6)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
