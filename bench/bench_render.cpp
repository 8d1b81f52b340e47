// Drawing a level of 2,000 sprites through the level camera: building the draw list with the
// headless renderer, and the same frame drawn by the SDL renderer (dummy video, software
// rendering), with its draw calls reported.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/render_service.h"
#include "engine/graphics/sdl_render_service.h"
#include "engine/graphics/sdl_window.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/world.h"

namespace {

using namespace Engine;

constexpr int SPRITES = 2000;
constexpr float CELL = 1.28f;

std::shared_ptr<Image> Picture(int size, uint8_t shade, const char* name) {
    return Image::FromPixels(
        size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4, shade), name);
}

// A level of 200 x 10 cells of ground, grass and coins, and the level camera over its middle;
// with allVisible the camera stands far enough back to see the whole level.
void BuildLevel(World& world, bool allVisible) {
    std::vector<SpritePtr> pictures{Sprite::Whole(Picture(64, 120, "Land")),
                                    Sprite::Whole(Picture(64, 180, "Grass")),
                                    Sprite::Whole(Picture(48, 240, "Coin"))};
    for (int i = 0; i < SPRITES; ++i) {
        int column = i % 200, row = i / 200;
        SceneObject& object = world.CreateObject("Block");
        object.SetPosition({column * CELL, row * CELL, 0.0f});
        object.AddComponent<SpriteRenderer>(pictures[(column + row) % 3]);
    }
    SceneObject& eye = world.CreateObject("PlayerCamera");
    eye.SetPosition({100.0f * CELL, 5.0f * CELL, allVisible ? -530.0f : -16.8f});
    eye.AddComponent<Camera>().SetFieldOfView(28.0f);
}

void ReportFrame(benchmark::State& state, const RenderStats& stats) {
    state.counters["drawn"] = static_cast<double>(stats.Drawn);
    state.counters["batches"] = static_cast<double>(stats.Batches);
}

void BM_DrawListHeadless(benchmark::State& state) {
    World world;
    BuildLevel(world, state.range(0) != 0);
    auto& renderer = world.AddService(std::make_unique<HeadlessRenderService>());
    for (auto _ : state) {
        renderer.Render();
        benchmark::DoNotOptimize(renderer.LastDrawList().Vertices().data());
    }
    ReportFrame(state, renderer.LastStats());
}
BENCHMARK(BM_DrawListHeadless)
    ->ArgName("allVisible")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

void BM_DrawSdlSoftware(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    std::unique_ptr<SdlWindow> window;
    try {
        window =
            std::make_unique<SdlWindow>(WindowOptions{"bench", 1280, 720, false, false, "", ""});
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    World world;
    BuildLevel(world, state.range(0) != 0);
    auto& renderer = world.AddService(std::make_unique<SdlRenderService>(*window));
    for (auto _ : state) renderer.Render();
    ReportFrame(state, renderer.LastStats());
    state.counters["sdlDrawCalls"] = static_cast<double>(renderer.LastDrawCalls());
}
BENCHMARK(BM_DrawSdlSoftware)->ArgName("allVisible")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
