// Joining touching boxes: what is joined, what is kept apart, and that the covered area stays.
#include "engine/physics/box_merge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

using Engine::AxisBox;

namespace {

constexpr float CELL = 1.28f;

// A cell of a grid whose cells are laid by adding up widths, as a level builder does.
AxisBox Cell(int column, int row) {
    // Adding step by step lets rounding errors build up, as 1.28 has no exact binary form. The
    // right edge of one cell and the left edge of the next can then differ in their last bits, and
    // the merge has to join them all the same.
    float left = 0.0f;
    for (int i = 0; i < column; ++i) left += CELL;
    float bottom = 0.0f;
    for (int i = 0; i < row; ++i) bottom += CELL;
    // The sums are the cell's centre, so cell (0, 0) reaches from -0.64 to 0.64 both ways.
    return {left - CELL / 2, bottom - CELL / 2, left + CELL / 2, bottom + CELL / 2};
}

// Puts the result in the order of the Expected lists, so the tests do not depend on the order in
// which the merge returns its boxes.
std::vector<AxisBox> Sorted(std::vector<AxisBox> boxes) {
    std::sort(boxes.begin(), boxes.end(), [](const AxisBox& a, const AxisBox& b) {
        return std::tie(a.Bottom, a.Left) < std::tie(b.Bottom, b.Left);
    });
    return boxes;
}

// Edges count as covered, so a point on the border of two cells belongs to both.
bool Covers(const std::vector<AxisBox>& boxes, float x, float y) {
    return std::any_of(boxes.begin(), boxes.end(), [&](const AxisBox& b) {
        return b.Left <= x && x <= b.Right && b.Bottom <= y && y <= b.Top;
    });
}

struct MergeCase {
    const char* Name;
    std::vector<AxisBox> Boxes;
    std::vector<AxisBox> Expected;  // in order of bottom, then left
};

// Both ends are included: Row(0, 99, 0) has 100 cells and Row(1, 1, 0) has one.
std::vector<AxisBox> Row(int from, int to, int row) {
    std::vector<AxisBox> cells;
    for (int column = from; column <= to; ++column) cells.push_back(Cell(column, row));
    return cells;
}

std::vector<AxisBox> Join(std::vector<std::vector<AxisBox>> parts) {
    std::vector<AxisBox> all;
    for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Takes the lower left corner of the first box and the upper right one of the second, so from must
// not lie to the right of or above to.
AxisBox Span(AxisBox from, AxisBox to) { return {from.Left, from.Bottom, to.Right, to.Top}; }

// In the out-of-order case the box from 0.5 to 1 lies wholly inside the one from 0 to 3. Joining
// must keep the larger right edge, 3, or the box starting at 2.5 would seem to lie behind a gap.
// The next ones extend the run to 4 and then 6.
const MergeCase CASES[] = {
    {"ARowOfCellsIsOneBox", Row(0, 99, 0), {Span(Cell(0, 0), Cell(99, 0))}},
    {"AGapKeepsTwoBoxes",
     Join({Row(0, 3, 0), Row(5, 7, 0)}),
     {Span(Cell(0, 0), Cell(3, 0)), Span(Cell(5, 0), Cell(7, 0))}},
    {"CellsOfTheSameSpotAreOne",
     Join({Row(0, 2, 0), Row(1, 1, 0)}),
     {Span(Cell(0, 0), Cell(2, 0))}},
    {"ABlockOfEqualRowsIsOneBox",
     Join({Row(0, 9, 0), Row(0, 9, 1), Row(0, 9, 2)}),
     {Span(Cell(0, 0), Cell(9, 2))}},
    // A step: the lower floor is one box, the raised part above it another.
    {"RowsOfDifferentLengthsStayRows",
     Join({Row(0, 9, 0), Row(0, 4, 1)}),
     {Span(Cell(0, 0), Cell(9, 0)), Span(Cell(0, 1), Cell(4, 1))}},
    {"BoxesOfOtherHeightsAreNotJoined",
     {{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 0.0f, 2.0f, 2.0f}},
     {{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 0.0f, 2.0f, 2.0f}}},
    {"OutOfOrderAndOverlappingBoxesOfARow",
     {{4.0f, 0.0f, 6.0f, 1.0f},
      {0.0f, 0.0f, 3.0f, 1.0f},
      {2.5f, 0.0f, 4.0f, 1.0f},
      {0.5f, 0.0f, 1.0f, 1.0f}},
     {{0.0f, 0.0f, 6.0f, 1.0f}}},
    {"AGapJustOverTheToleranceIsKept",
     {{0.0f, 0.0f, 1.0f, 1.0f}, {1.003f, 0.0f, 2.0f, 1.0f}},
     {{0.0f, 0.0f, 1.0f, 1.0f}, {1.003f, 0.0f, 2.0f, 1.0f}}},
};

struct MergeTest : ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeTest, JoinsWhatTouches) {
    const std::vector<AxisBox> merged = Sorted(Engine::MergeTouchingBoxes(GetParam().Boxes));
    const std::vector<AxisBox>& expected = GetParam().Expected;
    // Has to stop the test, because the loop uses one index for both lists.
    ASSERT_EQ(merged.size(), expected.size());
    for (size_t i = 0; i < merged.size(); ++i) {
        EXPECT_NEAR(merged[i].Left, expected[i].Left, 1e-5f) << i;
        EXPECT_NEAR(merged[i].Bottom, expected[i].Bottom, 1e-5f) << i;
        EXPECT_NEAR(merged[i].Right, expected[i].Right, 1e-5f) << i;
        EXPECT_NEAR(merged[i].Top, expected[i].Top, 1e-5f) << i;
    }
}

// The case's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Boxes, MergeTest, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.Name); });

// A ragged ground: columns of random depth with pits, some cells twice. What the boxes cover is
// exactly what the cells cover, sampled at the middle of every cell of the grid.
TEST(MergeTouchingBoxes, ARaggedGroundCoversTheSameCells) {
    std::vector<AxisBox> cells;
    std::vector<std::vector<bool>> solid(60, std::vector<bool>(8, false));
    // A fixed start value gives the same ground on every run. The multiplication below overflows
    // on purpose, which is well defined for unsigned numbers.
    unsigned seed = 7;
    for (int column = 0; column < 60; ++column) {
        seed = seed * 1103515245u + 12345u;
        // Uses the upper bits because the low bits of such a generator repeat after short periods.
        // The result runs from 0 to 8, the full height of the grid.
        const int depth = static_cast<int>((seed >> 16) % 9);  // 0: a pit
        // Columns are filled from the top row down: a depth of 3 fills rows 5, 6 and 7, so the
        // tops are level and the undersides ragged.
        for (int row = 8 - depth; row < 8; ++row) {
            solid[column][row] = true;
            cells.push_back(Cell(column, row));
            // The seed stays the same within a column, so either all its cells are doubled or
            // none.
            if ((seed >> 8) % 5 == 0) cells.push_back(Cell(column, row));
        }
    }
    const std::vector<AxisBox> merged = Engine::MergeTouchingBoxes(cells);
    // Coverage alone would also hold if the cells came back unmerged, so the number of boxes must
    // drop as well.
    EXPECT_LT(merged.size(), cells.size() / 3);
    for (int column = 0; column < 60; ++column) {
        for (int row = 0; row < 8; ++row) {
            const AxisBox cell = Cell(column, row);
            const float x = (cell.Left + cell.Right) / 2;
            const float y = (cell.Bottom + cell.Top) / 2;
            EXPECT_EQ(Covers(merged, x, y), solid[column][row]) << column << ", " << row;
        }
    }
}

TEST(MergeTouchingBoxes, BoxesWithoutFiniteEdgesAreKeptAsTheyAre) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Only the second and the last box can be joined, into one from 0 to 2. The boxes with a NaN
    // or infinite edge stay separate, which makes three, although the infinite one starts at the
    // same place as the last.
    const std::vector<AxisBox> merged =
        Engine::MergeTouchingBoxes({{nan, 0, 1, 1}, {0, 0, 1, 1}, {1, 0, inf, 1}, {1, 0, 2, 1}});
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(std::count_if(merged.begin(), merged.end(),
                            [](const AxisBox& b) { return b.Left == 0 && b.Right == 2; }),
              1);
}

}  // namespace
