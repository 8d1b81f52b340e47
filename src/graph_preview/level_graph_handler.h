#pragma once
// A preview of a grown level graph: on start, grows a graph, gives its edges lengths and shows it
// in graph units as one clone of the point template per point and one clone of the line template
// per edge, all children of the component's object.
#include "engine/component.h"
#include "engine/scene_object.h"
#include "graph_generator/graph.h"
#include "graph_generator/level_graph_point.h"

namespace Graph {

class LevelGraphHandler : public Engine::Component {
    SKIPMOOR_COMPONENT(LevelGraphHandler)
public:
    void Start() override { Initialize(); }

    // One clone of Point per point, named "GraphPoint<Id>" at (X, Y, 0); then one clone of Line
    // per undirected edge, its line renderer through the two points, lower id first. Raises
    // std::logic_error when the Line template has no line renderer.
    void Draw(Graph<LevelGraphPoint>& graph);

    // Cloned once per graph point.
    Engine::Prefab Point;
    // Cloned once per edge; carries an Engine::LineRenderer.
    Engine::Prefab Line;
    // Growth steps of the shown graph.
    int TotalEdgesCount = 4;

private:
    // Destroys every descendant of this object, then grows, processes and draws a new graph.
    void Initialize();
};

}  // namespace Graph
