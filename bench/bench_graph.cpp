// Growing, processing and converting level graphs, and each stage alone; growth alone from 100 to
// 100,000 edges. RelWithDebInfo, this machine (shared, load 11 to 15 on 15 cores), BM_Grow:
// 0.14 / 0.51 / 2.1 / 8.5 / 44 / 204 / 1,344 ms for 100 / 300 / 1,000 / 3,000 / 10,000 / 30,000 /
// 100,000 edges, 1.4 / 1.7 / 2.1 / 2.8 / 4.4 / 6.8 / 13.4 us per edge (before the open parents
// and the narrowed walk: 1.4 / - / 2.0 / - / 5.1 / 11 / 51). Every attempt takes two draws and
// the same choices need the same attempts, whose number per step rises with the square root of
// the size as the tree crowds (about 3.9 / 6.9 / 12 / 20 / 36 / 60 / 109 per step); each costs
// about 0.12 us from 10,000 edges to 100,000, so growth takes time in n^1.5. About 9 in 10
// attempts at 100,000 edges are refused by the search of the open parents' spans alone.
// Processing and conversion take about 0.2 to 0.3 us per edge.
#include <benchmark/benchmark.h>

#include "engine/util/random.h"
#include "graph_generator/graph_helper.h"
#include "graph_generator/level_graph_point.h"
#include "graph_generator/level_graph_postprocessor.h"
#include "graph_generator/level_graph_processor.h"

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
BENCHMARK(BM_Grow)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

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
