#include "graph_generator/position_registry.h"

#include <algorithm>
#include <cmath>

namespace Graph {

namespace {
// Cells beyond this reach share the border cells; the check stays exact, only slower there.
constexpr float CELL_LIMIT = 1073741824.0f;
}  // namespace

void PositionRegistry::Clear() {
    _entries.clear();
    _cellKeys.clear();
    _cellHeads.clear();
    _occupiedCells = 0;
    _nextInCell.clear();
}

int32_t PositionRegistry::CellOf(float coordinate) {
    return static_cast<int32_t>(std::clamp(std::floor(coordinate), -CELL_LIMIT, CELL_LIMIT));
}

uint64_t PositionRegistry::KeyOf(int32_t cellX, int32_t cellY) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(cellX)) << 32) |
           static_cast<uint32_t>(cellY);
}

void PositionRegistry::Add(float x, float y) {
    int index = Count();
    _entries.push_back({x, y});
    _nextInCell.push_back(-1);
    // A position that is not finite is never closer than 1 to anything: it needs no cell.
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    if (2 * (_occupiedCells + 1) > static_cast<int>(_cellHeads.size())) GrowCellTable();
    uint64_t key = KeyOf(CellOf(x), CellOf(y));
    size_t slot = SlotOf(key);
    if (_cellHeads[slot] < 0) {
        _cellKeys[slot] = key;
        ++_occupiedCells;
    }
    _nextInCell.back() = _cellHeads[slot];
    _cellHeads[slot] = index;
}

size_t PositionRegistry::SlotOf(uint64_t key) const {
    const size_t mask = _cellHeads.size() - 1;
    size_t slot = static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    while (_cellHeads[slot] >= 0 && _cellKeys[slot] != key) slot = (slot + 1) & mask;
    return slot;
}

void PositionRegistry::GrowCellTable() {
    std::vector<uint64_t> keys = std::move(_cellKeys);
    std::vector<int> heads = std::move(_cellHeads);
    size_t size = std::max<size_t>(64, heads.size() * 2);
    _cellKeys.assign(size, 0);
    _cellHeads.assign(size, -1);
    for (size_t i = 0; i < heads.size(); ++i) {
        if (heads[i] >= 0) {
            size_t slot = SlotOf(keys[i]);
            _cellKeys[slot] = keys[i];
            _cellHeads[slot] = heads[i];
        }
    }
}

bool PositionRegistry::HasEntryCloserThanOne(float x, float y, int exemptIndex) const {
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    // Any entry closer than 1 differs by less than 1 on each axis, so it lies in one of the nine
    // cells around the candidate's cell.
    return !ForEachNear(x, y, 1, [&](int k) {
        if (k == exemptIndex) return true;
        const auto& entry = _entries[static_cast<size_t>(k)];
        float dy = y - entry[1];
        float dx = x - entry[0];
        float squared = dy * dy + dx * dx;
        return !(std::sqrt(static_cast<double>(squared)) < 1.0);
    });
}

}  // namespace Graph
