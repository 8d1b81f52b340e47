#include "editor/level_verdict.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Skipmoor::Editor::LevelVerdict;
using Skipmoor::Editor::ParseVerdictJson;
using Skipmoor::Editor::VerdictJson;

// Verdicts are kept beside the levels and read by the tool's users: the line keeps its fields,
// their order and their decimals.
TEST(LevelVerdictTest, KeepsItsFieldsTheirOrderAndTheirDecimals) {
    LevelVerdict verdict;
    verdict.Seconds = 16.25f;
    verdict.Segments = 300;
    verdict.BudgetSpent = true;
    verdict.EndX = 7.6171f;
    verdict.EndY = -1.41901f;
    verdict.EndColumn = 7;
    verdict.EndRow = 2;
    verdict.Unreached = "the goal flag at column 7, row 2";
    verdict.UnreachedTargets.push_back({"Finish", 7, 2, 7.68f, -1.408f});
    EXPECT_EQ(VerdictJson(verdict),
              R"({"verdict":"not finishable","finishable":false,"seconds":16.25,"segments":300,)"
              R"("budget_spent":true,"unfinished":false,"end_x":7.617,"end_y":-1.419,)"
              R"("end_column":7,"end_row":2,"unreached":"the goal flag at column 7, row 2",)"
              R"("unreached_targets":[{"kind":"Finish","column":7,"row":2,"x":7.680,)"
              R"("y":-1.408}],"error":"","route_x":[],"route_y":[]})");
    verdict.Unfinished = true;
    EXPECT_EQ(VerdictJson(verdict).rfind(R"({"verdict":"not finished searching",)", 0), 0u);
}

// A level's name comes from its folder, whose name need not be UTF-8, and the errors quote it;
// such a verdict used to be kept as text that could not be read again.
TEST(LevelVerdictTest, AnErrorOfAnyBytesIsKeptAndReadsBack) {
    LevelVerdict verdict;
    verdict.Error = "caf\xC3\xA9\xFF/LevelContent, line 2:\n\"x\" is not a number";
    const LevelVerdict back = ParseVerdictJson(VerdictJson(verdict));
    EXPECT_EQ(back.Error, "caf\xC3\xA9\xEF\xBF\xBD/LevelContent, line 2:\n\"x\" is not a number");
    EXPECT_FALSE(back.Finishable);
}

}  // namespace
