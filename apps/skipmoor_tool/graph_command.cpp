// graph: grows, processes and converts a level graph and prints it as JSON.
#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "commands.h"
#include "engine/util/random.h"
#include "graph_generator/graph_helper.h"
#include "graph_generator/level_graph_point.h"
#include "graph_generator/level_graph_postprocessor.h"
#include "graph_generator/level_graph_processor.h"
#include "graph_png.h"
#include "json_writer.h"
#include "tool_args.h"

namespace SkipmoorTool {

namespace {

// Growth slows with the square of the size; beyond this a run takes minutes.
constexpr long long MAX_EDGES = 100000;
constexpr float MAX_DIFFICULTY = 1000.0f;

const char* TypeName(LevelGeneration::Enums::SceneItemType type) {
    switch (type) {
        case LevelGeneration::Enums::SceneItemType::Grass: return "Grass";
        case LevelGeneration::Enums::SceneItemType::Dirt: return "Dirt";
        case LevelGeneration::Enums::SceneItemType::Spike: return "Spike";
    }
    return "Unknown";
}

// One line per undirected edge, lower id first, in the order of the lower id's list.
std::vector<GraphLine> UndirectedEdges(const Graph::Graph<LevelGraphPoint>& graph) {
    std::vector<GraphLine> lines;
    for (int i = 0; i < graph.Count(); ++i) {
        for (const auto& edge : graph[i].Edges()) {
            if (edge.EndPoint().Id() > i) lines.push_back({i, edge.EndPoint().Id(), edge.Length});
        }
    }
    return lines;
}

std::string ToJson(const Graph::Graph<LevelGraphPoint>& graph, const std::vector<GraphLine>& lines,
                   const LevelGeneration::SceneItemList& tiles) {
    JsonWriter json;
    json.Raw("{\"points\":[");
    for (int i = 0; i < graph.Count(); ++i) {
        json.Raw(i == 0 ? "{\"id\":" : ",{\"id\":");
        json.Int(graph[i].Id());
        json.Raw(",\"x\":");
        json.Number(graph[i].X);
        json.Raw(",\"y\":");
        json.Number(graph[i].Y);
        json.Raw("}");
    }
    json.Raw("],\n\"edges\":[");
    for (size_t i = 0; i < lines.size(); ++i) {
        json.Raw(i == 0 ? "{\"from\":" : ",{\"from\":");
        json.Int(lines[i].From);
        json.Raw(",\"to\":");
        json.Int(lines[i].To);
        json.Raw(",\"length\":");
        json.Number(lines[i].Length);
        json.Raw("}");
    }
    json.Raw("],\n\"tiles\":[");
    for (size_t i = 0; i < tiles.size(); ++i) {
        json.Raw(i == 0 ? "{\"type\":\"" : ",{\"type\":\"");
        json.Raw(TypeName(tiles[i].Type));
        json.Raw("\",\"x\":");
        json.Number(tiles[i].Position.x);
        json.Raw(",\"y\":");
        json.Number(tiles[i].Position.y);
        json.Raw("}");
    }
    json.Raw("]}\n");
    return json.Text();
}

}  // namespace

int RunGraph(CommandArgs args) {
    ToolArgs options(args, {"--edges", "--seed", "--difficulty", "--png"});
    int edges = static_cast<int>(options.GetInt("--edges", 0, MAX_EDGES));
    auto seed = static_cast<int32_t>(options.GetInt("--seed", INT32_MIN, INT32_MAX));
    float difficulty = options.GetFloat("--difficulty", 0.0f, MAX_DIFFICULTY, 10.0f);

    Engine::Random::InitState(seed);
    auto graph = Graph::GraphHelper::GenerateLevelGraph<LevelGraphPoint>(edges);
    LevelGraphProcessor::Process(graph, difficulty);
    // Conversion removes half-edges, so the edges are read first.
    std::vector<GraphLine> lines = UndirectedEdges(graph);
    LevelGeneration::LevelGraphPostprocessor postprocessor(graph);

    if (options.Has("--png")) {
        WriteGraphPng(options.GetString("--png"), graph, lines, postprocessor.GetSceneItems());
    }
    const std::string json = ToJson(graph, lines, postprocessor.GetSceneItems());
    std::fwrite(json.data(), 1, json.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace SkipmoorTool
