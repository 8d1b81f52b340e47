// The editor's edits of many cells (a part copied, cut, flipped and pasted, the flood fill and
// replacing a kind) and the part code that carries a part through the clipboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_session.h"
#include "editor/level_edits.h"
#include "level_content/level_code.h"
#include "level_content/level_part_code.h"

namespace {

using namespace Skipmoor::Editor;
using K = Level::Enums::LevelItemType;

// A level from rows of letters: '.' empty, 'L' land, 'C' coin, 'S' spike, 'P' start.
LevelDocument Drawn(const std::vector<std::string>& rows) {
    // Strings become grid rows from the top, so a cell {1, 3} is the fourth letter of the second
    // string. A letter outside the list reads as an empty cell.
    std::vector<std::vector<K>> grid;
    for (const std::string& row : rows) {
        std::vector<K>& cells = grid.emplace_back();
        for (char c : row) {
            cells.push_back(c == 'L'   ? K::Land
                            : c == 'C' ? K::Coin
                            : c == 'S' ? K::Spike
                            : c == 'P' ? K::Start
                                       : K::None);
        }
    }
    return LevelDocument(grid, {});
}

// The corners span rows 0 to 1 and columns -3 to 1. Clipped to the grid, that leaves columns 0 and
// 1, so the part is "C." over ".L", stored row by row.
TEST(LevelEdits, CopyClipsToTheGridAndPastesWhole) {
    LevelDocument level = Drawn({"C...", ".L..", "LLLL"});
    // Corners in any order, partly outside the grid.
    const std::optional<LevelPart> part = CopyPart(level, {{1, -3}, {0, 1}});
    ASSERT_TRUE(part);
    EXPECT_EQ(part->Rows, 2);
    EXPECT_EQ(part->Columns, 2);
    EXPECT_EQ(part->Cells, (std::vector<K>{K::Coin, K::None, K::None, K::Land}));
    // An area wholly outside the grid gives no part to copy, and clearing it reports that nothing
    // changed.
    EXPECT_FALSE(CopyPart(level, {{5, 5}, {9, 9}}));
    EXPECT_FALSE(ClearArea(level, {{5, 5}, {9, 9}}));

    // The empty cells are pasted too (a gap stays a gap); the column past the edge is left out.
    EXPECT_TRUE(PastePart(level, *part, {1, 3}));
    // The part's left column lands in column 3: the coin at {1, 3}, and its empty cell over the
    // land at {2, 3}. Its right column would be column 4, which the grid lacks. Pasting the same
    // again returns false, as no cell changes.
    EXPECT_EQ(level, Drawn({"C...", ".L.C", "LLL."}));
    EXPECT_FALSE(PastePart(level, *part, {1, 3}));
}

// Columns 0 to 2 are mirrored within each row: "CL." becomes ".LC", while the spike in column 3
// lies outside the area and stays.
TEST(LevelEdits, FlipTurnsRowsOverInPlace) {
    LevelDocument level = Drawn({"CL.S", "LLL."});
    EXPECT_TRUE(FlipArea(level, {{0, 0}, {1, 2}}));
    EXPECT_EQ(level, Drawn({".LCS", "LLL."}));
    // A symmetric area changes nothing.
    EXPECT_FALSE(FlipArea(level, {{1, 0}, {1, 2}}));
}

TEST(LevelEdits, FloodFillTakesOnlyCellsJoinedByEdges) {
    LevelDocument level = Drawn({"..L..", ".LL.L", "L...L"});
    EXPECT_TRUE(FloodFill(level, {0, 0}, K::Coin));
    // (0,3)-(1,3)-(2,1..3) are cut off from (0,0) by land; corners do not join.
    EXPECT_EQ(level, Drawn({"CCL..", "CLL.L", "L...L"}));
    // False both for a cell that already has the kind and for one outside the grid.
    EXPECT_FALSE(FloodFill(level, {0, 0}, K::Coin));
    EXPECT_FALSE(FloodFill(level, {-1, 0}, K::Coin));
    // From {2, 2} the fill spreads along row 2 and climbs through {1, 3} to {0, 3} and {0, 4}.
    EXPECT_TRUE(FloodFill(level, {2, 2}, K::Spike));
    EXPECT_EQ(level, Drawn({"CCLSS", "CLLSL", "LSSSL"}));
}

// The result tells whether a cell changed: it is false once no land is left to replace, and false
// for a kind replaced by itself.
TEST(LevelEdits, ReplaceKindEverywhere) {
    LevelDocument level = Drawn({"C.L", "LCL"});
    EXPECT_TRUE(ReplaceKind(level, K::Land, K::Spike));
    EXPECT_EQ(level, Drawn({"C.S", "SCS"}));
    EXPECT_EQ(level.CountOf(K::Land), 0);
    EXPECT_FALSE(ReplaceKind(level, K::Land, K::Coin));
    EXPECT_FALSE(ReplaceKind(level, K::Coin, K::Coin));
}

// Spaces and line ends around the code, such as a clipboard may bring along, do not hinder
// recognising or reading it.
TEST(LevelPartCode, KeepsAPartExactly) {
    const LevelPart part{2, 3, {K::Land, K::None, K::Coin, K::Start, K::BossDog, K::Table2}};
    const std::string text = Level::LevelPartCode::Encode(part);
    EXPECT_TRUE(Level::LevelPartCode::IsPartText("\n " + text));
    EXPECT_EQ(Level::LevelPartCode::Decode("  " + text + "\r\n"), part);
    // A part whose size asks for four cells but which holds one is refused when written, not first
    // when read.
    EXPECT_THROW(Level::LevelPartCode::Encode({2, 2, {K::Land}}), std::invalid_argument);
}

TEST(LevelPartCode, RefusesWhatIsNoWholePart) {
    using Level::LevelCode;
    const std::string prefix(Level::LevelPartCode::PREFIX);
    // Puts raw bytes into a proper frame, so that reading gets past the frame and fails on the
    // part's own content. The byte strings in the cases are given with their lengths, because one
    // that starts with a zero byte would otherwise end there and be empty.
    auto framed = [&](const std::string& bytes) {
        return prefix + LevelCode::FrameCode(LevelCode::VERSION, LevelCode::Section('P', bytes));
    };
    const std::string good = Level::LevelPartCode::Encode({1, 2, {K::Land, K::Coin}});
    const struct {
        std::string Text;
        std::string Says;
    } cases[] = {
        {LevelCode::Encode({"A level", "1\r\n", "{}", std::nullopt}), "does not start with"},
        {good.substr(0, good.size() - 3), "cut short"},
        {framed(std::string("\x01\x02\x01", 3)), "holds 1 cells where its size asks 2"},
        {framed(std::string("\x00\x02\x01\x01", 4)), "size is missing"},
        {framed(std::string("\x81\x20\x01\x01", 4)), "larger than any level"},
        {framed(std::string("\x01\x01\x03", 3)), "kind 3"},
        {prefix + LevelCode::FrameCode(LevelCode::VERSION, LevelCode::Section('N', "x")),
         "holds no cells"},
    };
    for (const auto& c : cases) {
        try {
            // Reaching the next line means that the bad text was accepted. An exception of another
            // type is not caught here and fails the test as well.
            Level::LevelPartCode::Decode(c.Text);
            ADD_FAILURE() << "read: " << c.Text;
        } catch (const Level::LevelCodeError& error) {
            EXPECT_NE(std::string(error.what()).find(c.Says), std::string::npos) << error.what();
        }
    }
}

// The level before the edit tells which start is new. With the old one at column 0, "P..P" keeps
// column 3, and "PP.P" keeps column 1, the first of the two new ones.
TEST(LevelEdits, OneStartStaysTheOneJustPlaced) {
    const LevelDocument before = Drawn({"P...", "LLLL"});
    const struct {
        std::vector<std::string> After;
        std::vector<std::string> Kept;
    } cases[] = {
        {{"P..P", "LLLL"}, {"...P", "LLLL"}},  // the new one stays, wherever it is
        {{"PP.P", "LLLL"}, {".P..", "LLLL"}},  // of several new ones, the first
        {{"P...", "LLLL"}, {"P...", "LLLL"}},  // one alone is left as it is
    };
    for (const auto& c : cases) {
        LevelDocument level = Drawn(c.After);
        // The result must be true exactly when the edit had to remove something, which is when the
        // two drawings differ.
        EXPECT_EQ(KeepOneOf(level, before, K::Start), c.After != c.Kept);
        EXPECT_EQ(level, Drawn(c.Kept));
    }
}

// Starts from a session that is reset, because it is shared between tests. A selecting stroke from
// {0, 0} to {1, 1} then leaves the top left square, "C." over "LL", selected in a level of three
// rows and four columns.
struct SelectionSession : ::testing::Test {
    SelectionSession() {
        EditorSession::Reset();
        session.Load(Drawn({"C...", "LL..", "LLLL"}), "");
        session.ChooseTool(Tool::Select, K::None);
        session.BeginStroke({0, 0});
        session.PaintAt({1, 0});
        session.EndStroke({1, 1});
    }
    // Bound before the constructor's body runs, so the reference has to stay valid across the
    // Reset there.
    EditorSession& session = EditorSession::Current();
};

// Selecting is no edit: it adds no undo step and does not mark the level as unsaved.
TEST_F(SelectionSession, AGestureSelectsAndChangesNothing) {
    EXPECT_EQ(session.selection, (CellArea{{0, 0}, {1, 1}}));
    EXPECT_EQ(session.History().UndoSteps(), 0u);
    EXPECT_FALSE(session.unsaved);
}

TEST_F(SelectionSession, AMoveIsOneStepAndUndoesWhole) {
    const LevelDocument before = session.Level();
    ASSERT_TRUE(session.Move());
    // The part in hand follows the cursor; a gesture puts it down with its top left there.
    session.BeginStroke({0, 2});
    // The part is put down when the stroke begins; no EndStroke is needed for the level to change.
    EXPECT_FALSE(session.HeldPart());
    EXPECT_EQ(session.Level(), Drawn({"..C.", "..LL", "LLLL"}));
    // The selection goes along with the part, so a further command works on it at its new place.
    EXPECT_EQ(session.selection, (CellArea{{0, 2}, {1, 3}}));
    // Lifting the part and putting it down count as one step, so a single Undo restores the cells
    // at both places.
    EXPECT_EQ(session.History().UndoSteps(), 1u);
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(session.Level(), before);
}

TEST_F(SelectionSession, CutFlipPasteAndDelete) {
    ASSERT_TRUE(session.Cut());
    EXPECT_EQ(session.Level(), Drawn({"....", "....", "LLLL"}));
    ASSERT_TRUE(session.Paste());
    // Flips the part in hand, not the level: "C." over "LL" becomes ".C" over "LL" before it is
    // placed.
    ASSERT_TRUE(session.Flip());
    ASSERT_TRUE(session.Place({0, 2}));
    EXPECT_EQ(session.Level(), Drawn({"...C", "..LL", "LLLL"}));
    // Deletes the part just placed, since placing it moved the selection there.
    ASSERT_TRUE(session.Delete());
    EXPECT_EQ(session.Level(), Drawn({"....", "....", "LLLL"}));
    // The cut, the placing and the deletion make the three steps; Paste and Flip touch the part in
    // hand and add none.
    EXPECT_EQ(session.History().UndoSteps(), 3u);
    // Another level has nothing selected, but the part cut (as it was cut) pastes into it.
    session.Load(Drawn({"L"}), "");
    EXPECT_FALSE(session.Copy() || session.Delete() || session.Flip());
    ASSERT_TRUE(session.Paste());
    // The coin comes first again: the flip changed the part in hand, while the stored one kept the
    // order in which it was cut.
    EXPECT_EQ(session.HeldPart()->Cells, (std::vector<K>{K::Coin, K::None, K::Land, K::Land}));
}

TEST_F(SelectionSession, ASecondStartMovesTheFirstInTheSameStep) {
    session.Load(Drawn({"P...", "LLLL"}), "");
    session.ChooseTool(Tool::Pencil, K::Start);
    session.BeginStroke({0, 2});
    // The stroke passes {0, 2} and ends at {0, 3}. Of the old start and those drawn on the way,
    // the last one is left, and the whole stroke undoes as one step.
    session.EndStroke({0, 3});
    EXPECT_EQ(session.Level(), Drawn({"...P", "LLLL"})) << "the start follows the stroke";
    EXPECT_EQ(session.notice.Words(), "A level has one start: it moved to its new place.");
    EXPECT_EQ(session.History().UndoSteps(), 1u);
    session.Undo();
    EXPECT_EQ(session.Level(), Drawn({"P...", "LLLL"}));
    // A pasted start moves the old one too.
    session.selection = CellArea{{0, 0}, {1, 0}};
    ASSERT_TRUE(session.Copy());
    ASSERT_TRUE(session.Paste());
    ASSERT_TRUE(session.Place({0, 2}));
    EXPECT_EQ(session.Level(), Drawn({"..P.", "LLLL"}));
}

TEST_F(SelectionSession, FillPickAndReplaceAtTheCell) {
    session.ChooseTool(Tool::Picker, K::None);
    session.BeginStroke({0, 0});
    // Picking takes over the cell's kind and hands on to the pencil, ready to draw with it.
    EXPECT_EQ(session.tool, Tool::Pencil);
    EXPECT_EQ(session.kind, K::Coin);
    // K::None leaves the picked kind in force, so the fill below still pours coins.
    session.ChooseTool(Tool::Fill, K::None);
    session.BeginStroke({0, 3});
    // The fill covers the five empty cells joined to {0, 3}; the coin at {0, 0} was there before.
    EXPECT_EQ(session.Level(), Drawn({"CCCC", "LLCC", "LLLL"}));
    session.ChooseTool(Tool::Fill, K::Spike);
    EXPECT_EQ(session.tool, Tool::Fill);
    // The cell names the kind to replace, here land, and the session's chosen kind, the spike,
    // takes its place across the level, also in row 1.
    EXPECT_TRUE(session.ReplaceAllAt({2, 0}));
    EXPECT_EQ(session.Level(), Drawn({"CCCC", "SSCC", "SSSS"}));
    // The fill and the replacement are the two steps; picking a kind and choosing tools add none.
    EXPECT_EQ(session.History().UndoSteps(), 2u);
    // An empty cell picks the eraser.
    session.Load(Drawn({".L"}), "");
    session.ChooseTool(Tool::Picker, K::None);
    session.BeginStroke({0, 0});
    EXPECT_EQ(session.tool, Tool::Eraser);
}

}  // namespace
