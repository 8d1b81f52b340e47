// A frame of the world's update and draw list over levels of 1k to 1M solid cells, the level
// camera showing a screenful in the middle: what the frame costs as the level grows while what
// the camera sees stays the same. Cells are static sprites in rows of 1,024 (the wide shape of a
// level), every fourth of them under a parent that stands for a level piece.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/render_service.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/world.h"

namespace {

using namespace Engine;

constexpr float CELL = 1.28f;
constexpr int ROW = 1024;

void BuildCells(World& world, int64_t cells) {
    auto picture = Image::FromPixels(64, 64, std::vector<uint8_t>(64 * 64 * 4, 200), "Land");
    SpritePtr sprite = Sprite::Whole(picture);
    SceneObject* piece = nullptr;
    for (int64_t i = 0; i < cells; ++i) {
        if (i % 4 == 0) {
            piece = &world.CreateObject("Piece");
            const int64_t row = i / ROW;
            piece->SetPosition({(i % ROW) * CELL, static_cast<float>(row) * CELL, 0.0f});
        }
        SceneObject& cell = world.CreateObject("Cell");
        cell.SetParent(piece, false);
        cell.SetLocalPosition({(i % 4) * CELL, 0.0f, 0.0f});
        cell.AddComponent<SpriteRenderer>(sprite);
    }
    const int64_t rows = (cells + ROW - 1) / ROW;
    const int64_t middleRow = rows / 2;
    SceneObject& eye = world.CreateObject("PlayerCamera");
    eye.SetPosition(
        {static_cast<float>(ROW) / 2.0f * CELL, static_cast<float>(middleRow) * CELL, -16.8f});
    eye.AddComponent<Camera>().SetFieldOfView(28.0f);
}

void BM_FrameOverCells(benchmark::State& state) {
    World world;
    auto& renderer = world.AddService(std::make_unique<HeadlessRenderService>());
    BuildCells(world, state.range(0));
    world.Frame(1.0 / 60.0);
    for (auto _ : state) world.Frame(1.0 / 60.0);
    state.counters["drawn"] = static_cast<double>(renderer.LastStats().Drawn);
    state.counters["visited"] = static_cast<double>(renderer.LastStats().Visited);
}
BENCHMARK(BM_FrameOverCells)
    ->ArgName("cells")
    ->Arg(1 << 10)
    ->Arg(1 << 14)
    ->Arg(1 << 18)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
