#pragma once
// A graph of points numbered by their place in the list, with undirected edges stored as two
// half-edges. The graph owns its points; dropping it drops every point and every half-edge.
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "graph_generator/graph_edge.h"

namespace Graph {

template <class T>
class Graph {
    static_assert(std::is_base_of_v<IGraphPoint, T>, "graph points implement IGraphPoint");

public:
    Graph() = default;
    Graph(Graph&&) noexcept = default;
    Graph& operator=(Graph&&) noexcept = default;
    // Half-edges point into the points, so a graph is moved, never copied.
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    // Gives the point the next id and takes ownership of it.
    void AddPoint(std::unique_ptr<T> point) {
        point->SetId(Count());
        _points.push_back(std::move(point));
    }

    void AddPoint(std::unique_ptr<T> point, int pointToLink) {
        AddPoint(std::move(point), std::span<const int>(&pointToLink, 1));
    }

    // Adds the point, then an edge to each listed id in order. A bad id raises std::out_of_range
    // after the point and the edges to the ids before it have been added.
    void AddPoint(std::unique_ptr<T> point, std::span<const int> pointsToLink) {
        int id = Count();
        AddPoint(std::move(point));
        for (int other : pointsToLink) AddEdge(id, other);
    }

    // Appends id1->id2 to the list of id1, then id2->id1 to the list of id2, both of length 0.
    // Both ids are checked before anything changes.
    void AddEdge(int id1, int id2) {
        T& first = (*this)[id1];
        T& second = (*this)[id2];
        first.Edges().emplace_back(first, second, 0.0f);
        second.Edges().emplace_back(second, first, 0.0f);
    }

    T& operator[](int i) { return *_points[CheckedIndex(i)]; }
    const T& operator[](int i) const { return *_points[CheckedIndex(i)]; }

    int Count() const { return static_cast<int>(_points.size()); }

private:
    size_t CheckedIndex(int i) const {
        if (i < 0 || i >= Count()) {
            throw std::out_of_range("graph point " + std::to_string(i) +
                                    " does not exist (the graph has " + std::to_string(Count()) +
                                    " points)");
        }
        return static_cast<size_t>(i);
    }

    std::vector<std::unique_ptr<T>> _points;
};

}  // namespace Graph
