// One picture of "My levels": the level built in a world of its own, framed and drawn fitted in
// the list's box of 420 x 160 pixels, as the editor makes one a frame while the list shows.
// Level 3 is read from its files, level 60 is generated. A picture that logs an error or comes
// out empty fails the benchmark.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "editor/level_pictures.h"
#include "engine/util/log.h"
#include "engine/util/resources.h"
#include "engine/util/settings_store.h"
#include "level_picture/level_picture.h"
#include "scenes/game_services.h"
#include "scenes/infinity_level.h"

namespace {

using Skipmoor::Editor::LevelPictures;

void DrawLevelPicture(benchmark::State& state) {
    Engine::Resources::SetRoot(SKIPMOOR_BUILD_ASSETS);
    Engine::Settings::Open(std::filesystem::temp_directory_path() / "skipmoor-bench-picture" /
                           "settings");
    Engine::Log::SetQuiet(true);
    Skipmoor::RegisterInfinityLevel();
    const auto level = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        Engine::LogCapture log;
        const Skipmoor::LevelPicture picture(
            {level, Skipmoor::INFINITY_LEVEL_SCENE, &Skipmoor::AddSimulationServices});
        const auto image =
            picture.Draw(picture.PixelsPerCellWithin(LevelPictures::WIDTH, LevelPictures::HEIGHT,
                                                     LevelPictures::MAX_PIXELS_PER_CELL),
                         "bench");
        bool failed = !image;
        for (const Engine::LogLine& line : log.Lines())
            failed |= line.Level == Engine::LogLevel::Error;
        if (failed) {
            state.SkipWithError("the picture was not drawn cleanly");
            break;
        }
        benchmark::DoNotOptimize(image);
    }
    Engine::Settings::Close();
}

}  // namespace

BENCHMARK(DrawLevelPicture)->ArgName("level")->Arg(3)->Arg(60)->Unit(benchmark::kMillisecond);
