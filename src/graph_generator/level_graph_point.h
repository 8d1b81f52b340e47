#pragma once
// The point type of level graphs: a position in graph units (one unit per edge of a grown graph)
// and the two platform anchors that the postprocessor fills in world units.
#include <array>
#include <cstdint>
#include <optional>

#include "engine/math.h"
#include "graph_generator/graph_edge.h"
#include "graph_generator/graph_helper.h"
#include "graph_generator/position_registry.h"

enum class GraphPointType : int32_t {
    Default = 0,
    Start = 1,
};

class LevelGraphPoint final : public Graph::IGraphPoint {
public:
    LevelGraphPoint() = default;

    int Id() const override { return _id; }
    void SetId(int id) override { _id = id; }
    Graph::EdgeList& Edges() override { return _edges; }
    const Graph::EdgeList& Edges() const override { return _edges; }
    void SetEdges(Graph::EdgeList edges) override { _edges = std::move(edges); }

    // Empties the position registry and places this point at the origin as its entry 0.
    void SetAsStartPoint() override;
    // Places this point at distance 1 from parent in a direction drawn in [0, 2pi]; refuses a
    // position closer than 1 to any placed point but the parent. parent must be a LevelGraphPoint.
    bool MakeGeneratingAction(Graph::IGraphPoint& parent) override;
    float GetConnectionProbability(Graph::IGraphPoint& parent) const override;
    // Weight of this point as the partner of parent for an extra edge: 1 / distance when closer
    // than 1.5, not above parent by 2 or more, not yet joined to it and with at most 3 half-edges.
    float GetConnectionProbability(LevelGraphPoint& parent) const;

    // The point behind a graph interface; raises std::invalid_argument for another point type.
    static LevelGraphPoint& From(Graph::IGraphPoint& point);
    static const LevelGraphPoint& From(const Graph::IGraphPoint& point);

    float Y = 0.0f;
    float X = 0.0f;
    // World position of the free cell before the first tile of this point's platform.
    std::optional<Engine::Vec2> StartPoint;
    // World position of the free cell after the last tile of this point's platform.
    std::optional<Engine::Vec2> EndPoint;
    GraphPointType Type = GraphPointType::Default;

private:
    // The growth of level graphs places points through the registry directly.
    friend class Graph::GraphHelper;

    // (cos angle, sin angle), computed in double precision and rounded to single precision.
    static std::array<float, 2> UnitStep(float angle);
    bool SetPosition(float x, float y);
    bool MakeGeneratingAction(LevelGraphPoint& parent);
    // Places this point at parent's position plus step, parent exempt from the distance check.
    bool PlaceAt(const LevelGraphPoint& parent, std::array<float, 2> step);

    // Every position placed since the last start point; entry k belongs to the point of id k.
    static Graph::PositionRegistry _positions;
    // Id of the parent of the point being placed, exempt from the distance check.
    static int _currentId;

    int _id = 0;
    Graph::EdgeList _edges;
};

namespace Graph {

// Level graphs grow by the same draws and choices as any other, faster: an attempt whose angle
// every possible parent is sure to refuse is dropped without the exact parent walk.
template <>
Graph<LevelGraphPoint> GraphHelper::GenerateLevelGraph<LevelGraphPoint>(int totalEdgesCount);

}  // namespace Graph
