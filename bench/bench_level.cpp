// Building a level from scratch as an attempt does: a fresh world opens the level scene and its
// level start places every piece. Level 60 is generated; level 6 is read from its files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "content/infinity_level.h"
#include "flow/session.h"
#include "level_content/level_generate.h"
#include "platform/util/resources.h"
#include "platform/util/settings_store.h"
#include "platform/world.h"

namespace {

void BuildLevel(benchmark::State& state) {
    const auto level = static_cast<int32_t>(state.range(0));
    Engine::Resources::SetRoot(SKIPMOOR_BUILD_ASSETS);
    Engine::Settings::Open(std::filesystem::temp_directory_path() / "skipmoor-bench-level" /
                           "settings");
    Skipmoor::RegisterInfinityLevel();
    size_t pieces = 0;
    for (auto _ : state) {
        Engine::World world;
        Skipmoor::Session::Instance().PlayLevel(level);
        world.OpenScene(Skipmoor::INFINITY_LEVEL_SCENE);
        world.Frame(0.0);  // the scene opens at the end of this frame
        world.Frame(0.0);  // and its level start builds the level in this one
        pieces = world.FindObjectOfType<Skipmoor::Level_generate>()->Owner().ChildCount();
    }
    Engine::Settings::Close();
    state.counters["pieces"] = static_cast<double>(pieces);
}

}  // namespace

BENCHMARK(BuildLevel)->ArgName("level")->Arg(60)->Arg(6)->Unit(benchmark::kMicrosecond);
