/*
 * Rebuilds the preview from nothing: it clears the objects below the owner, grows and processes a
 * graph, then draws it from two templates. Draw places the points first and gathers the connected
 * pairs on the way, then places one line per pair. The second pass looks points up by id, so a
 * point's id must equal its index in the graph.
 */
#include "graph_preview/level_graph_handler.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/graphics/line_renderer.h"
#include "engine/world.h"
#include "graph_generator/graph_helper.h"
#include "graph_generator/level_graph_processor.h"

namespace Graph {

namespace {
constexpr float PREVIEW_DIFFICULTY = 10.0f;
}  // namespace

void LevelGraphHandler::Initialize() {
    Engine::World& world = Engine::World::Current();
    // Gathered during the walk and destroyed after it, so the tree does not change under
    // VisitTree. The owner is left out because it carries this component and becomes the parent of
    // the new clones.
    std::vector<Engine::SceneObject*> descendants;
    Owner().VisitTree([&](Engine::SceneObject& object) {
        if (&object != &Owner()) descendants.push_back(&object);
    });
    for (Engine::SceneObject* object : descendants) world.Destroy(*object);

    auto graph = GraphHelper::GenerateLevelGraph<LevelGraphPoint>(TotalEdgesCount);
    LevelGraphProcessor::Process(graph, PREVIEW_DIFFICULTY);
    Draw(graph);
}

void LevelGraphHandler::Draw(Graph<LevelGraphPoint>& graph) {
    Engine::World& world = Engine::World::Current();
    std::vector<std::array<int, 2>> pairs;
    for (int i = 0; i < graph.Count(); ++i) {
        LevelGraphPoint& point = graph[i];
        Engine::SceneObject& clone = world.Instantiate(Point, &Owner());
        clone.SetPosition({point.X, point.Y, 0.0f});
        clone.SetName("GraphPoint" + std::to_string(point.Id()));
        for (const GraphEdge& edge : point.Edges()) {
            int end = edge.EndPoint().Id();
            // Putting the lower id first gives both directions of an edge the same pair: 5 to 2
            // and 2 to 5 both become {2, 5}, which the search below then adds once.
            std::array<int, 2> pair = {std::min(point.Id(), end), std::max(point.Id(), end)};
            if (std::find(pairs.begin(), pairs.end(), pair) == pairs.end()) pairs.push_back(pair);
        }
    }
    for (const auto& [low, high] : pairs) {
        Engine::SceneObject& clone = world.Instantiate(Line, &Owner());
        auto* line = clone.GetComponent<Engine::LineRenderer>();
        if (line == nullptr) {
            throw std::logic_error("the line template of " + Owner().Name() +
                                   " has no line renderer");
        }
        const LevelGraphPoint& from = graph[low];
        const LevelGraphPoint& to = graph[high];
        line->SetPositions({{from.X, from.Y, 0.0f}, {to.X, to.Y, 0.0f}});
    }
}

}  // namespace Graph
