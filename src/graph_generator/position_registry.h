#pragma once
// The positions placed so far in a growing level graph, in placement order, with a hash of unit
// cells so that the distance check looks only at the cells around a candidate position.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Graph {

class PositionRegistry {
public:
    void Clear();
    // Appends [x, y] as the next entry.
    void Add(float x, float y);
    // Whether an entry other than exemptIndex lies closer than 1 to (x, y), the distance being
    // formed in single precision as (y - yk)^2 + (x - xk)^2 and rooted in double precision.
    bool HasEntryCloserThanOne(float x, float y, int exemptIndex) const;

    // Calls visit(k) for every finite entry k whose unit cell lies within reach cells of the cell
    // of (x, y) on both axes, so for every entry closer than reach on both axes, until visit
    // returns false; returns whether every call returned true.
    template <class Visit>
    bool ForEachNear(float x, float y, int reach, Visit visit) const;

    int Count() const { return static_cast<int>(_entries.size()); }
    const std::array<float, 2>& operator[](int k) const {
        return _entries.at(static_cast<size_t>(k));
    }

private:
    static int32_t CellOf(float coordinate);
    static uint64_t KeyOf(int32_t cellX, int32_t cellY);
    // The slot of the cell's key in the open-addressed cell table, or of the empty slot where
    // it would go.
    size_t SlotOf(uint64_t key) const;
    void GrowCellTable();

    std::vector<std::array<float, 2>> _entries;
    // Open-addressed table of the occupied cells, a power of two in size and at most half full:
    // the key of each cell and its first entry (-1 marks an empty slot).
    std::vector<uint64_t> _cellKeys;
    std::vector<int> _cellHeads;
    int _occupiedCells = 0;
    // For each entry the next one in its cell (-1 ends).
    std::vector<int> _nextInCell;
};

template <class Visit>
bool PositionRegistry::ForEachNear(float x, float y, int reach, Visit visit) const {
    if (_cellHeads.empty()) return true;
    int32_t cellX = CellOf(x);
    int32_t cellY = CellOf(y);
    for (int32_t cx = cellX - reach; cx <= cellX + reach; ++cx) {
        for (int32_t cy = cellY - reach; cy <= cellY + reach; ++cy) {
            for (int k = _cellHeads[SlotOf(KeyOf(cx, cy))]; k >= 0;
                 k = _nextInCell[static_cast<size_t>(k)]) {
                if (!visit(k)) return false;
            }
        }
    }
    return true;
}

}  // namespace Graph
