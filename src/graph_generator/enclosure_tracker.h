#pragma once
// Which entries of a growing position registry are enclosed: every point at distance 1 from them
// lies closer than 1 to another entry, so a new point placed from them is refused at any angle.
// An entry only ever gains neighbours, so once enclosed it stays enclosed.
#include <cstdint>
#include <utility>
#include <vector>

#include "graph_generator/position_registry.h"

namespace Graph {

class EnclosureTracker {
public:
    explicit EnclosureTracker(const PositionRegistry& positions) : _positions(positions) {}

    // Takes note of the registry's last entry, just appended: it and the entries near it are
    // looked at again when next asked about.
    void Added();
    // Whether every step of length 1 from entry index is refused; false when that cannot be
    // shown with a margin that covers the roundings of the placement check.
    bool IsEnclosed(int index);

private:
    enum class State : uint8_t { Open, Stale, Enclosed };

    bool CircleIsCovered(int index);

    const PositionRegistry& _positions;
    std::vector<State> _states;
    // Reused between evaluations: the arcs (start, end) of the unit circle that neighbours cover.
    std::vector<std::pair<double, double>> _arcs;
};

}  // namespace Graph
