// graph: grows, processes and converts a level graph and prints it as JSON.
#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "commands.h"
#include "engine/json/json_writer.h"
#include "engine/util/random.h"
#include "graph_generator/graph_helper.h"
#include "graph_generator/level_graph_point.h"
#include "graph_generator/level_graph_postprocessor.h"
#include "graph_generator/level_graph_processor.h"
#include "graph_png.h"
#include "tool_args.h"

namespace SkipmoorTool {

namespace {

// Growth slows with the square of the size; beyond this a run takes minutes.
constexpr long long MAX_EDGES = 100000;
// The upper limit given to GetFloat for --difficulty; a run that leaves the option out uses 10.
constexpr float MAX_DIFFICULTY = 1000.0f;

// The switch has no default label, so a value that matches none of its cases drops out of it and
// is written as "Unknown".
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
            // The graph stores an edge as a half-edge at each end, so a plain walk would list it
            // twice. An edge between points 2 and 5 is kept while i is 2, because 5 > 2, and
            // dropped while i is 5. This relies on a point's id being its index in the graph. An
            // edge from a point to itself would be left out.
            if (edge.EndPoint().Id() > i) lines.push_back({i, edge.EndPoint().Id(), edge.Length});
        }
    }
    return lines;
}

// The edges come in as a list of their own because the graph has already been through the
// conversion and no longer holds all its half-edges. Points are still read from the graph itself.
std::string ToJson(const Graph::Graph<LevelGraphPoint>& graph, const std::vector<GraphLine>& lines,
                   const LevelGeneration::SceneItemList& tiles) {
    Engine::JsonWriter json;
    json.BeginObject().Key("points").BeginArray();
    for (int i = 0; i < graph.Count(); ++i) {
        json.BeginObject().Field("id", graph[i].Id()).Field("x", graph[i].X);
        json.Field("y", graph[i].Y).EndObject();
    }
    json.EndArray().LineBreak().Key("edges").BeginArray();
    for (const GraphLine& line : lines) {
        json.BeginObject().Field("from", line.From).Field("to", line.To);
        json.Field("length", line.Length).EndObject();
    }
    json.EndArray().LineBreak().Key("tiles").BeginArray();
    for (const LevelGeneration::SceneItem& tile : tiles) {
        json.BeginObject().Field("type", TypeName(tile.Type)).Field("x", tile.Position.x);
        json.Field("y", tile.Position.y).EndObject();
    }
    return json.EndArray().EndObject().Text() + "\n";
}

}  // namespace

int RunGraph(CommandArgs args) {
    ToolArgs options(args, {"--edges", "--seed", "--difficulty", "--png"});
    // The range passed to GetInt ends at MAX_EDGES, which fits an int, so the cast loses nothing.
    int edges = static_cast<int>(options.GetInt("--edges", 0, MAX_EDGES));
    auto seed = static_cast<int32_t>(options.GetInt("--seed", INT32_MIN, INT32_MAX));
    float difficulty = options.GetFloat("--difficulty", 0.0f, MAX_DIFFICULTY, 10.0f);

    // The random state is shared by the whole process, so it has to be set before the graph is
    // grown for a seed to give a repeatable result.
    Engine::Random::InitState(seed);
    auto graph = Graph::GraphHelper::GenerateLevelGraph<LevelGraphPoint>(edges);
    LevelGraphProcessor::Process(graph, difficulty);
    // Conversion removes half-edges, so the edges are read first.
    std::vector<GraphLine> lines = UndirectedEdges(graph);
    LevelGeneration::LevelGraphPostprocessor postprocessor(graph);

    // The picture is written before anything is printed. When its file cannot be written the
    // exception leaves here, and stdout stays empty instead of carrying JSON for a failed run.
    if (options.Has("--png")) {
        WriteGraphPng(options.GetString("--png"), graph, lines, postprocessor.GetSceneItems());
    }
    const std::string json = ToJson(graph, lines, postprocessor.GetSceneItems());
    std::fwrite(json.data(), 1, json.size(), stdout);
    // Stdout may be buffered, so a failed write, to a full disk for instance, can first show up at
    // the flush; it then becomes exit code 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace SkipmoorTool
