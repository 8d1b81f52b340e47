#include "graph_generator/enclosure_tracker.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Graph {

namespace {
constexpr double TWO_PI = 2.0 * std::numbers::pi;
// Arcs are narrowed by this much so that the double precision trigonometry cannot widen them.
constexpr double ANGLE_MARGIN = 1e-9;
// Neighbours that can reach the unit circle around an entry are closer than 2.
constexpr int NEIGHBOUR_CELLS = 2;
}  // namespace

void EnclosureTracker::Added() {
    int index = _positions.Count() - 1;
    _states.resize(static_cast<size_t>(_positions.Count()), State::Stale);
    _refusals.resize(_states.size(), 0);
    const auto& added = _positions[index];
    _positions.ForEachNear(added[0], added[1], NEIGHBOUR_CELLS, [this](int k) {
        State& state = _states[static_cast<size_t>(k)];
        if (state == State::Open) state = State::Stale;
        return true;
    });
}

void EnclosureTracker::Refused(int index) {
    auto at = static_cast<size_t>(index);
    if (_states.at(at) != State::Stale || ++_refusals[at] < REFUSALS_BEFORE_LOOKING) return;
    _refusals[at] = 0;
    _states[at] = CircleIsCovered(index) ? State::Enclosed : State::Open;
}

// A step from entry P at angle a lands at P + (cos a, sin a) before rounding. Neighbour Q at
// distance d covers the open arc of angles within acos((1 + d^2 - r^2) / (2d)) of its direction,
// where every landing point lies closer than r to Q. With r = 1 less a margin that exceeds what
// the float additions and the single precision distance of the placement check can move a
// landing point at P's magnitude, each of those landings is refused there too.
bool EnclosureTracker::CircleIsCovered(int index) {
    const auto& entry = _positions[index];
    const double px = entry[0];
    const double py = entry[1];
    if (!std::isfinite(px) || !std::isfinite(py)) return false;
    const double margin = 1e-4 + 0x1p-20 * (std::fabs(px) + std::fabs(py) + 4.0);
    const double reach = 1.0 - margin;

    _arcs.clear();
    bool full = false;
    _positions.ForEachNear(entry[0], entry[1], NEIGHBOUR_CELLS, [&](int k) {
        if (k == index) return true;
        const auto& other = _positions[k];
        const double vx = static_cast<double>(other[0]) - px;
        const double vy = static_cast<double>(other[1]) - py;
        const double squared = vx * vx + vy * vy;
        if (squared >= (1.0 + reach) * (1.0 + reach)) return true;
        const double d = std::sqrt(squared);
        if (d <= margin) return true;
        const double cosine = (1.0 + d * d - reach * reach) / (2.0 * d);
        if (cosine >= 1.0) return true;
        const double half = std::acos(std::max(cosine, -1.0)) - ANGLE_MARGIN;
        if (half <= 0.0) return true;
        if (half >= std::numbers::pi) {
            full = true;
            return false;
        }
        double start = std::atan2(vy, vx) - half;
        if (start < 0.0) start += TWO_PI;
        _arcs.emplace_back(start, start + 2.0 * half);
        return true;
    });
    if (full) return true;

    // Angle 0 must lie inside an arc that wraps past 2 pi; from there the arcs, by start, must
    // each begin before the covered stretch ends until it reaches 2 pi.
    double covered = 0.0;
    for (const auto& arc : _arcs) covered = std::max(covered, arc.second - TWO_PI);
    if (!(covered > 0.0)) return false;
    std::sort(_arcs.begin(), _arcs.end());
    for (const auto& [start, end] : _arcs) {
        if (covered >= TWO_PI) break;
        if (start >= covered) return false;
        covered = std::max(covered, end);
    }
    return covered >= TWO_PI;
}

}  // namespace Graph
