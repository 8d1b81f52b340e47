// The sentences of the goals: one for every goal kind, and the flag's hint naming only what is
// still short of its count.
#include "game_ui/goal_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game_core/cell_kinds.h"

using namespace Skipmoor::GoalTexts;
using ::Level::LevelGoal;
using ::Level::Enums::LevelItemType;

namespace {

TEST(GoalTextsTest, EveryGoalKindHasItsSentencesWithTheCountsPlace) {
    // Walks the full table of cell kinds, not a list written here, so a goal item added there
    // without a sentence in MISSING fails this test.
    for (const ::Level::CellKind& kind : ::Level::CELL_KINDS) {
        if (!::Level::Enums::IsGoalItem(kind.Code)) continue;
        const auto* sentence =
            std::find_if(std::begin(MISSING), std::end(MISSING),
                         [&](const MissingSentence& s) { return s.Kind == kind.Code; });
        // Stops the test here, since the checks below dereference the iterator. The singular says
        // "one" in words and must hold no place for a count; the plural must hold one.
        ASSERT_NE(sentence, std::end(MISSING)) << kind.Name;
        EXPECT_EQ(std::string_view(sentence->Sentence.Singular).find("{count}"),
                  std::string_view::npos)
            << kind.Name;
        EXPECT_NE(std::string_view(sentence->Sentence.Plural).find("{count}"),
                  std::string_view::npos)
            << kind.Name;
    }
}

TEST(GoalTextsTest, TheFlagsHintNamesEachGoalStillShortOfItsCount) {
    const std::vector<LevelGoal> target = {{LevelItemType::MoneyBag, 3}, {LevelItemType::Map, 1}};
    struct Case {
        int32_t Bags, Maps;
        std::string Hint;
    };
    // What is missing is the target less the current count. With 2 of 3 bags, one is short and the
    // singular is used; the map, 1 of 1, gets no line. With 5 bags the difference is below zero
    // and counts as met. Lines follow the target's order.
    for (const Case& c : {
             Case{0, 0,
                  "Find 3 more money bags before the flag.\nFind one more map before the flag."},
             Case{2, 1, "Find one more money bag before the flag."},
             Case{3, 0, "Find one more map before the flag."},
             Case{5, 1, ""},  // beyond the target is met too
         }) {
        const std::vector<LevelGoal> current = {{LevelItemType::MoneyBag, c.Bags},
                                                {LevelItemType::Map, c.Maps}};
        EXPECT_EQ(MissingGoals(current, target).Words(), c.Hint) << c.Bags << " bags, " << c.Maps;
    }
    EXPECT_EQ(GoalCount(2, 3).Words(), "2/3");
}

}  // namespace
