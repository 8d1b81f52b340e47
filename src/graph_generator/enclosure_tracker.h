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
    // Whether every step of length 1 from entry index is known to be refused, shown with a
    // margin that covers the roundings of the placement check.
    bool IsEnclosed(int index) const { return _states.at(static_cast<size_t>(index)) == State::Enclosed; }
    // Takes note of a step from entry index that was refused; after a few refusals since its
    // neighbours last changed, the entry is looked at again.
    void Refused(int index);

private:
    enum class State : uint8_t { Open, Stale, Enclosed };
    // Young entries are mostly open: looking at one costs more than a few placement checks.
    static constexpr uint8_t REFUSALS_BEFORE_LOOKING = 3;

    bool CircleIsCovered(int index);

    const PositionRegistry& _positions;
    std::vector<State> _states;
    std::vector<uint8_t> _refusals;
    // Reused between evaluations: the arcs (start, end) of the unit circle that neighbours cover.
    std::vector<std::pair<double, double>> _arcs;
};

}  // namespace Graph
