// Growing, processing and converting level graphs of 100 to 10,000 edges, and each stage alone.
// RelWithDebInfo, this machine (shared, load about 14 on 15 cores; median of 5): grow + process +
// convert 0.24 ms / 3.4 ms / 81 ms for 100 / 1,000 / 10,000 edges, 2.4 / 3.4 / 8.1 us per edge
// (growth 77 ms of it at 10,000; it was 200 ms under the same load before refused arcs, block
// sums and the per-binade rounding bound). Growth still grows faster than the edge count: as the
// tree crowds, attempts per step rise (about 12 at 1,000 edges, 36 at 10,000, roughly with the
// square root of the size), and each attempt costs about 200 ns at 10,000 (two draws, the
// candidate search, an arc lookup per candidate);
// only about 14,000 of the 359,000 attempts at 10,000 edges need the exact parent walk.
// Processing and conversion stay under 1 us per edge.
#include <benchmark/benchmark.h>

#include "graph_generator/graph_helper.h"
#include "graph_generator/level_graph_point.h"
#include "graph_generator/level_graph_postprocessor.h"
#include "graph_generator/level_graph_processor.h"
#include "platform/util/random.h"

namespace {

using Engine::Random;
using Graph::GraphHelper;

void SetEdgesCounter(benchmark::State& state) {
    state.counters["per_edge"] =
        benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_GrowProcessConvert(benchmark::State& state) {
    int edges = static_cast<int>(state.range(0));
    int seed = 1;
    for (auto _ : state) {
        Random::InitState(seed++);
        auto graph = GraphHelper::GenerateLevelGraph<LevelGraphPoint>(edges);
        LevelGraphProcessor::Process(graph, 10.0f);
        LevelGeneration::LevelGraphPostprocessor postprocessor(graph);
        benchmark::DoNotOptimize(postprocessor.GetSceneItems().data());
    }
    SetEdgesCounter(state);
}
BENCHMARK(BM_GrowProcessConvert)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Grow(benchmark::State& state) {
    int edges = static_cast<int>(state.range(0));
    int seed = 1;
    for (auto _ : state) {
        Random::InitState(seed++);
        auto graph = GraphHelper::GenerateLevelGraph<LevelGraphPoint>(edges);
        benchmark::DoNotOptimize(graph[edges].X);
    }
    SetEdgesCounter(state);
}
BENCHMARK(BM_Grow)->Arg(100)->Arg(1000)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(
    benchmark::kMillisecond);

void BM_ProcessConvert(benchmark::State& state) {
    int edges = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Random::InitState(1);
        auto graph = GraphHelper::GenerateLevelGraph<LevelGraphPoint>(edges);
        state.ResumeTiming();
        LevelGraphProcessor::Process(graph, 10.0f);
        LevelGeneration::LevelGraphPostprocessor postprocessor(graph);
        benchmark::DoNotOptimize(postprocessor.GetSceneItems().data());
    }
    SetEdgesCounter(state);
}
BENCHMARK(BM_ProcessConvert)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
