#include "engine/physics/box_merge.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace Engine {
namespace {

// The line an edge lies on, in steps of the tolerance: edges on the same line are one.
double Line(float edge) { return std::round(static_cast<double>(edge) / BOX_EDGE_TOLERANCE); }

bool Finite(const AxisBox& box) {
    return std::isfinite(box.Left) && std::isfinite(box.Bottom) && std::isfinite(box.Right) &&
           std::isfinite(box.Top);
}

AxisBox Transposed(const AxisBox& box) { return {box.Bottom, box.Left, box.Top, box.Right}; }

// Joins the boxes of each row (same bottom and top) that touch or overlap along x.
std::vector<AxisBox> JoinRows(const std::vector<AxisBox>& boxes) {
    struct Keyed {
        double Bottom;
        double Top;
        double Left;
        AxisBox Box;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(boxes.size());
    for (const AxisBox& box : boxes)
        keyed.push_back({Line(box.Bottom), Line(box.Top), box.Left, box});
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return std::tie(a.Bottom, a.Top, a.Left) < std::tie(b.Bottom, b.Top, b.Left);
    });
    std::vector<AxisBox> joined;
    const Keyed* run = nullptr;  // the first box of the run at joined.back()
    for (const Keyed& next : keyed) {
        // Sorted by left edge, so the box starts at or after the run's start.
        if (run && run->Bottom == next.Bottom && run->Top == next.Top &&
            Line(next.Box.Left) <= Line(joined.back().Right) + 1.0) {
            joined.back().Right = std::max(joined.back().Right, next.Box.Right);
            continue;
        }
        run = &next;
        joined.push_back(next.Box);
    }
    return joined;
}

}  // namespace

std::vector<AxisBox> MergeTouchingBoxes(const std::vector<AxisBox>& boxes) {
    std::vector<AxisBox> kept;
    std::vector<AxisBox> mergeable;
    for (const AxisBox& box : boxes) (Finite(box) ? mergeable : kept).push_back(box);
    std::vector<AxisBox> rows = JoinRows(mergeable);
    // Columns are rows of the transposed boxes.
    for (AxisBox& row : rows) row = Transposed(row);
    std::vector<AxisBox> columns = JoinRows(rows);
    for (const AxisBox& column : columns) kept.push_back(Transposed(column));
    return kept;
}

}  // namespace Engine
