// Building a square level of 1k to 1M cells, its lower half ground, through the level scene's
// builder, then playing it: how the build and a frame grow with the number of cells, up to the
// level reader's cap. The time is the build's; "heap_per_cell" is what the built level holds on
// the heap (malloc's count of bytes in use, after the build less before it) divided by the cells;
// "pieces" the clones placed; "peak_RSS_MB" the process's peak so far (sizes run from the
// smallest up, so it is the largest size's). "first_frame_ms" is the frame after the build (its
// physics step meets every piece, its drawing sorts every renderer into the index); "frame_ms"
// a played frame later on (world update, physics steps and the draw list), with the counts of the
// last one: renderers visited and drawn, those of them on the render index's list (visited every
// frame), colliders the physics step looked at, Box2D bodies, components in the world's frame
// hook lists.
// The larger sizes take seconds: run them alone with --benchmark_filter.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/render_index.h"
#include "engine/graphics/render_service.h"
#include "engine/physics/physics_service.h"
#include "engine/util/log.h"
#include "engine/util/resources.h"
#include "engine/util/settings_store.h"
#include "engine/world.h"
#include "flow/custom_level.h"
#include "flow/session.h"
#include "level_content/level_generate.h"
#include "level_content/level_loader.h"
#include "scenes/game_services.h"
#include "scenes/infinity_level.h"

namespace {

using Clock = std::chrono::steady_clock;
// Past the frames in which pieces that moved at the start settle into the render index.
constexpr int SETTLE_FRAMES = static_cast<int>(Engine::RenderIndex::SETTLE_PASSES) + 10;
constexpr int PLAYED_FRAMES = 60;
constexpr double FRAME = 1.0 / 60.0;

// Side by side columns of empty cells over ground cells, the start cell in the top row; with a
// kind, every cell above the bottom row holds it and the bottom row is ground.
::Level::LevelStructure SquareLevel(int64_t cells, int64_t kind = 0) {
    using ::Level::Enums::LevelItemType;
    const auto side = static_cast<size_t>(std::sqrt(static_cast<double>(cells)));
    LevelLoader::Grid grid(side,
                           std::vector<LevelItemType>(side, static_cast<LevelItemType>(kind)));
    for (size_t row = kind == 0 ? side / 2 : side - 1; row < side; ++row)
        std::fill(grid[row].begin(), grid[row].end(), LevelItemType::Land);
    grid[0][1] = LevelItemType::Start;
    return LevelLoader::LevelLoader::PostprocessContent(
        LevelLoader::LevelLoader::ProcessContent(std::move(grid)));
}

size_t HeapInUse() { return mallinfo2().uordblks; }

double PeakRssMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double SecondsOf(int frames, Engine::World& world) {
    const Clock::time_point start = Clock::now();
    for (int frame = 0; frame < frames; ++frame) world.Frame(FRAME);
    return std::chrono::duration<double>(Clock::now() - start).count() / frames;
}

void BuildLevelOfCells(benchmark::State& state) {
    const int64_t cells = state.range(0);
    const int64_t kind = state.range(1);
    Engine::Resources::SetRoot(SKIPMOOR_BUILD_ASSETS);
    Engine::Settings::Open(std::filesystem::temp_directory_path() / "skipmoor-bench-level" /
                           "settings");
    Engine::Log::SetQuiet(true);
    Skipmoor::RegisterInfinityLevel();
    // The level scene starts with a level of its start cell alone; the square is then built by
    // the level's builder from its grid, past the level reader, which refuses such sizes.
    Skipmoor::CustomLevel::Set({"Square", "66",
                                R"({"LevelStyle": 2, "TableCaptions": [], "LevelGoals": []})",
                                Skipmoor::INFINITY_LEVEL_SCENE});
    size_t pieces = 0;
    double heap = 0.0;
    double firstFrame = 0.0;
    double frame = 0.0;
    Engine::RenderStats drawn;
    size_t pushed = 0;
    size_t bodies = 0;
    size_t hooks = 0;
    size_t listed = 0;
    for (auto _ : state) {
        Engine::LogCapture log;
        const size_t before = HeapInUse();
        const Clock::time_point start = Clock::now();
        auto world = std::make_unique<Engine::World>();
        Skipmoor::AddHeadlessServices(*world);
        Skipmoor::Session::Instance().PlayLevel(1);
        world->OpenScene(Skipmoor::INFINITY_LEVEL_SCENE);
        world->Frame(0.0);
        world->Frame(0.0);
        ::Level::LevelStructure square = SquareLevel(cells, kind);
        world->FindObjectOfType<Skipmoor::Level_generate>()->BuildLevel(square);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        heap = static_cast<double>(HeapInUse() - before);
        pieces = world->FindObjectOfType<Skipmoor::Level_generate>()->Owner().ChildCount();
        firstFrame = SecondsOf(1, *world);
        SecondsOf(SETTLE_FRAMES, *world);
        frame = SecondsOf(PLAYED_FRAMES, *world);
        drawn = world->GetService<Engine::RenderService>()->LastStats();
        auto* physics = world->GetService<Engine::PhysicsService>();
        pushed = physics->StepPushedColliders();
        bodies = physics->BodyCount();
        hooks = world->FrameHookCount();
        listed = Engine::RenderIndex::Instance().ListedCount();
        world.reset();
        if (log.ErrorCount() > 0) state.SkipWithError(log.Lines().front().Text.c_str());
    }
    Skipmoor::CustomLevel::Clear();
    Engine::Settings::Close();
    state.counters["pieces"] = static_cast<double>(pieces);
    state.counters["heap_per_cell"] = heap / static_cast<double>(cells);
    state.counters["heap_MB"] = heap / 1e6;
    state.counters["peak_RSS_MB"] = PeakRssMegabytes();
    state.counters["first_frame_ms"] = firstFrame * 1e3;
    state.counters["frame_ms"] = frame * 1e3;
    state.counters["visited"] = static_cast<double>(drawn.Visited);
    state.counters["drawn"] = static_cast<double>(drawn.Drawn);
    state.counters["pushed"] = static_cast<double>(pushed);
    state.counters["bodies"] = static_cast<double>(bodies);
    state.counters["hooks"] = static_cast<double>(hooks);
    state.counters["listed"] = static_cast<double>(listed);
}

}  // namespace

BENCHMARK(BuildLevelOfCells)
    ->ArgNames({"cells", "kind"})
    ->ArgsProduct({{1 << 10, 1 << 14, 1 << 16, 1 << 18, 1 << 20}, {0}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Every cell but the bottom row of one kind: coins, spikes, enemies, treasures, extra lives,
// collisionless blocks, signs and goal items.
BENCHMARK(BuildLevelOfCells)
    ->ArgNames({"cells", "kind"})
    ->ArgsProduct({{1 << 12, 1 << 14, 1 << 16}, {5, 2, 1, 6, 7, 200}})
    ->ArgsProduct({{1 << 16, 1 << 18, 1 << 20}, {8, 9, 10}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
