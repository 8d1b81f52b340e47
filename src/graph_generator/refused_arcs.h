#pragma once
// For each entry of a growing position registry, the arcs of angles at which a step of length 1
// from it is sure to be refused: the landing point lies closer than 1 to another entry. An attempt
// whose angle falls in such an arc is dropped without trigonometry or a placement check. Entries
// only ever gain neighbours, so the arcs only ever widen; an entry whose arcs cover the whole
// circle (enclosed) refuses every angle.
#include <cstdint>
#include <vector>

#include "graph_generator/id_bits.h"
#include "graph_generator/position_registry.h"

namespace Graph {

class RefusedArcs {
public:
    explicit RefusedArcs(const PositionRegistry& positions) : _positions(positions) {}

    // Takes in the registry's last entry, just appended: the arcs its neighbours take from its
    // circle and the arc it takes from each of theirs.
    // Returns the entries that it enclosed, until the next call.
    const std::vector<int>& Added();
    // Whether a step from entry index at angle (radians, 0 to just over 2 pi, as drawn) is sure to
    // be refused, shown with a margin that covers the roundings of the placement check.
    bool Refuses(int index, float angle) const;
    bool IsEnclosed(int index) const { return _enclosed.Contains(index); }
    // Whether some entry of candidates between first and last (inclusive) that is not enclosed
    // may take a step at angle, that is, is not sure to refuse it.
    bool AnyMayTake(const IdBits& candidates, int first, int last, float angle) const;

private:
    // An open interval of angles. Arcs that wrap past 2 pi are kept as two pieces that reach past
    // 0 and 2 pi, so that the angles 0 and 2 pi lie inside them.
    struct Arc {
        double Start;
        double End;
    };
    using Arcs = std::vector<Arc>;

    // Adds to the arcs of entry index those of a step landing near entry other.
    void Cover(int index, int other);
    // Merges an arc into a sorted list of disjoint arcs.
    static void Insert(Arcs& arcs, Arc arc);
    static bool CoversAll(const Arcs& arcs);
    // The sectors of the circle that lie wholly inside the arcs, one bit each.
    static uint64_t SectorsInside(const Arcs& arcs);

    const PositionRegistry& _positions;
    std::vector<Arcs> _arcs;
    // For each entry, SectorsInside its arcs: most refused angles are told by one bit.
    std::vector<uint64_t> _refusedSectors;
    // The entries whose arcs cover the whole circle.
    IdBits _enclosed;
    std::vector<int> _newlyEnclosed;
};

}  // namespace Graph
