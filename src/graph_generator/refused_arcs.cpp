#include "graph_generator/refused_arcs.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace Graph {

namespace {
constexpr double TWO_PI = 2.0 * std::numbers::pi;
// Arcs are narrowed by this much so that the double precision trigonometry cannot widen them.
constexpr double ANGLE_MARGIN = 1e-9;
// How far the pieces of a wrapping arc reach past 0 and 2 pi.
constexpr double WRAP_REACH = 1.0;
// Neighbours that can reach the unit circle around an entry are closer than 2.
constexpr int NEIGHBOUR_CELLS = 2;
// The circle cut into as many equal sectors as a mask has bits.
constexpr int SECTORS = 64;
constexpr double SECTOR_WIDTH = TWO_PI / SECTORS;
// Far more than the roundings of the sector arithmetic, far less than a sector.
constexpr double SECTOR_MARGIN = 1e-9;

// floor for the few sectors' worth around the circle that arcs reach.
int FloorOf(double value) {
    const int truncated = static_cast<int>(value);
    return static_cast<double>(truncated) > value ? truncated - 1 : truncated;
}

// The sector of an angle in [0, 2 pi).
int SectorOf(double angle) {
    return std::clamp(static_cast<int>(angle * (SECTORS / TWO_PI)), 0, SECTORS - 1);
}
}  // namespace

const std::vector<int>& RefusedArcs::Added() {
    _newlyEnclosed.clear();
    const int index = _positions.Count() - 1;
    _arcs.resize(static_cast<size_t>(_positions.Count()));
    _refusedSectors.resize(static_cast<size_t>(_positions.Count()));
    _enclosed.Resize(_positions.Count());
    const auto& added = _positions[index];
    // A position that is not finite is never closer than 1 to anything.
    if (!std::isfinite(added[0]) || !std::isfinite(added[1])) return _newlyEnclosed;
    _positions.ForEachNear(added[0], added[1], NEIGHBOUR_CELLS, [&](int k) {
        if (k == index) return true;
        if (!IsEnclosed(k)) Cover(k, index);
        if (!IsEnclosed(index)) Cover(index, k);
        return true;
    });
    return _newlyEnclosed;
}

bool RefusedArcs::AnyMayTake(const IdBits& candidates, int first, int last, float angle) const {
    for (int w = first / 64; w <= last / 64; ++w) {
        uint64_t open = candidates.Word(w) & ~_enclosed.Word(w) & IdBits::RangeMask(w, first, last);
        for (; open != 0; open &= open - 1) {
            if (!Refuses(w * 64 + std::countr_zero(open), angle)) return true;
        }
    }
    return false;
}

bool RefusedArcs::Refuses(int index, float angle) const {
    double a = angle;
    if (a >= TWO_PI) a -= TWO_PI;
    if (((_refusedSectors.at(static_cast<size_t>(index)) >> SectorOf(a)) & 1u) != 0) return true;
    for (const Arc& arc : _arcs[static_cast<size_t>(index)]) {
        if (a <= arc.Start) return false;
        if (a < arc.End) return true;
    }
    return false;
}

// A step from entry P at angle a lands at P + (cos a, sin a) before rounding. Neighbour Q at
// distance d covers the open arc of angles within acos((1 + d^2 - r^2) / (2d)) of its direction,
// where every landing point lies closer than r to Q. With r = 1 less a margin that exceeds what
// the float additions and the single precision distance of the placement check can move a
// landing point at P's magnitude, each of those landings is refused there too.
void RefusedArcs::Cover(int index, int other) {
    const auto& entry = _positions[index];
    const double px = entry[0];
    const double py = entry[1];
    const double margin = 1e-4 + 0x1p-20 * (std::fabs(px) + std::fabs(py) + 4.0);
    const double reach = 1.0 - margin;

    const auto& neighbour = _positions[other];
    const double vx = static_cast<double>(neighbour[0]) - px;
    const double vy = static_cast<double>(neighbour[1]) - py;
    const double squared = vx * vx + vy * vy;
    if (squared >= (1.0 + reach) * (1.0 + reach)) return;
    const double d = std::sqrt(squared);
    if (d <= margin) return;
    const double cosine = (1.0 + d * d - reach * reach) / (2.0 * d);
    if (cosine >= 1.0) return;
    const double half = std::acos(std::max(cosine, -1.0)) - ANGLE_MARGIN;
    if (half <= 0.0) return;
    Arcs& arcs = _arcs[static_cast<size_t>(index)];
    if (half >= std::numbers::pi) {
        arcs.assign(1, Arc{-WRAP_REACH, TWO_PI + WRAP_REACH});
    } else {
        double start = std::atan2(vy, vx) - half;
        if (start < 0.0) start += TWO_PI;
        const double end = start + 2.0 * half;
        if (end > TWO_PI) {
            Insert(arcs, Arc{start, TWO_PI + WRAP_REACH});
            Insert(arcs, Arc{-WRAP_REACH, end - TWO_PI});
        } else {
            Insert(arcs, Arc{start, end});
        }
    }
    _refusedSectors[static_cast<size_t>(index)] = SectorsInside(arcs);
    if (CoversAll(arcs)) {
        _enclosed.Assign(index, true);
        _newlyEnclosed.push_back(index);
    }
}

// Arcs are open, so two that only touch stay apart: the angle between them is not covered.
void RefusedArcs::Insert(Arcs& arcs, Arc arc) {
    auto first = std::find_if(arcs.begin(), arcs.end(),
                              [&](const Arc& kept) { return kept.End > arc.Start; });
    auto last = first;
    while (last != arcs.end() && last->Start < arc.End) {
        arc.Start = std::min(arc.Start, last->Start);
        arc.End = std::max(arc.End, last->End);
        ++last;
    }
    arcs.insert(arcs.erase(first, last), arc);
}

// Sector i, [i w, (i + 1) w), lies inside the open arc (Start, End) when Start < i w and
// (i + 1) w <= End; the margins keep the roundings of these quotients and of SectorOf on the
// safe side.
uint64_t RefusedArcs::SectorsInside(const Arcs& arcs) {
    uint64_t sectors = 0;
    for (const Arc& arc : arcs) {
        const int low = std::max(FloorOf(arc.Start / SECTOR_WIDTH + SECTOR_MARGIN) + 1, 0);
        const int high = std::min(FloorOf(arc.End / SECTOR_WIDTH - SECTOR_MARGIN) - 1, SECTORS - 1);
        if (low > high) continue;
        sectors |= (~uint64_t{0} >> (SECTORS - 1 - high)) & (~uint64_t{0} << low);
    }
    return sectors;
}

bool RefusedArcs::CoversAll(const Arcs& arcs) {
    return arcs.size() == 1 && arcs[0].Start < 0.0 && arcs[0].End > TWO_PI;
}

}  // namespace Graph
