#pragma once
// Joining axis-aligned boxes into fewer, larger ones that cover the same ground.
#include <vector>

namespace Engine {

struct AxisBox {
    float Left = 0.0f;
    float Bottom = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
};

// Edges closer than this are one line: the float noise of blocks laid side by side by adding up
// their widths, well below the physics' contact skin.
inline constexpr float BOX_EDGE_TOLERANCE = 1e-3f;

// Boxes covering the same area as the given ones: runs of boxes side by side with the same bottom
// and top that touch or overlap become one box, then stacked runs with the same left and right
// edges that touch become one box. Nothing is joined across a gap. Boxes with an edge that is not
// a finite number are kept as they are.
std::vector<AxisBox> MergeTouchingBoxes(const std::vector<AxisBox>& boxes);

}  // namespace Engine
