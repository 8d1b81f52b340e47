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
    _cellHeads.clear();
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
    auto [head, inserted] = _cellHeads.try_emplace(KeyOf(CellOf(x), CellOf(y)), index);
    if (!inserted) {
        _nextInCell.back() = head->second;
        head->second = index;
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
