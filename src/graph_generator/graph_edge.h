#pragma once
// Points and half-edges of a graph. A point owns the half-edges that start at it; a half-edge
// refers to its two points without owning them, so they stay valid as long as the graph that
// owns the points lives.
#include <vector>

namespace Graph {

class IGraphPoint;

// One direction of an undirected edge, held in the edge list of its start point.
class GraphEdge {
public:
    GraphEdge(IGraphPoint& startPoint, IGraphPoint& endPoint, float length)
        : Length(length), _startPoint(&startPoint), _endPoint(&endPoint) {}

    // The point whose edge list holds this half-edge.
    IGraphPoint& StartPoint() const { return *_startPoint; }
    // The neighbour.
    IGraphPoint& EndPoint() const { return *_endPoint; }

    // 0 until measured; graph units times the difficulty range.
    float Length;

private:
    IGraphPoint* _startPoint;
    IGraphPoint* _endPoint;
};

// The half-edges that start at one point, in insertion order.
using EdgeList = std::vector<GraphEdge>;

// What every point type of a graph offers to the graph and to the growth procedure.
class IGraphPoint {
public:
    virtual ~IGraphPoint() = default;

    // The point's index in its graph; written only by Graph<T>::AddPoint.
    virtual int Id() const = 0;
    virtual void SetId(int id) = 0;

    virtual EdgeList& Edges() = 0;
    virtual const EdgeList& Edges() const = 0;
    virtual void SetEdges(EdgeList edges) = 0;

    // Prepares the point as the first point of a new graph.
    virtual void SetAsStartPoint() = 0;
    // Places this new point relative to parent; false means the point must be discarded.
    virtual bool MakeGeneratingAction(IGraphPoint& parent) = 0;
    // Non-negative weight for joining this point to parent by an extra edge; 0 means never.
    virtual float GetConnectionProbability(IGraphPoint& parent) const = 0;

protected:
    IGraphPoint() = default;
    IGraphPoint(const IGraphPoint&) = default;
    IGraphPoint& operator=(const IGraphPoint&) = default;
};

}  // namespace Graph
