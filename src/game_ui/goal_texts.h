#pragma once
// The sentences that speak of a level's goals, each a whole sentence with placeholders ({0} a
// number): the HUD's count of a goal, and the flag's hint of what is still missing, one sentence
// for each goal kind in a form for one item and one for more.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game_core/level_enums.h"
#include "game_core/level_records.h"

namespace Skipmoor::GoalTexts {

// "{0}/{1}": items collected and items needed.
inline constexpr std::string_view GOAL_COUNT = "{0}/{1}";

struct MissingSentence {
    ::Level::Enums::LevelItemType Kind;
    std::string_view One;   // one item missing
    std::string_view More;  // {0} items missing
};

inline constexpr MissingSentence MISSING[] = {
    {::Level::Enums::LevelItemType::Food, "Find one more food before the flag.",
     "Find {0} more food before the flag."},
    {::Level::Enums::LevelItemType::Citizen, "Find one more citizen before the flag.",
     "Find {0} more citizens before the flag."},
    {::Level::Enums::LevelItemType::MoneyBag, "Find one more money bag before the flag.",
     "Find {0} more money bags before the flag."},
    {::Level::Enums::LevelItemType::Page, "Find one more page before the flag.",
     "Find {0} more pages before the flag."},
    {::Level::Enums::LevelItemType::Citizen2, "Find one more townsperson before the flag.",
     "Find {0} more townspeople before the flag."},
    {::Level::Enums::LevelItemType::CriminalDog, "Catch one more criminal dog before the flag.",
     "Catch {0} more criminal dogs before the flag."},
    {::Level::Enums::LevelItemType::CuteDog, "Find one more cute dog before the flag.",
     "Find {0} more cute dogs before the flag."},
    {::Level::Enums::LevelItemType::Map, "Find one more map before the flag.",
     "Find {0} more maps before the flag."},
    {::Level::Enums::LevelItemType::MinionDog, "Catch one more minion dog before the flag.",
     "Catch {0} more minion dogs before the flag."},
    {::Level::Enums::LevelItemType::BossDog, "Catch one more boss dog before the flag.",
     "Catch {0} more boss dogs before the flag."},
};

// The pattern with each {i} replaced by values[i].
std::string Fill(std::string_view pattern, const std::vector<std::string>& values);
// "2/3".
std::string GoalCount(int32_t collected, int32_t needed);
// One sentence a line for each goal whose count is short of its target, in the goals' order;
// empty when every goal is met.
std::string MissingGoals(const std::vector<::Level::LevelGoal>& current,
                         const std::vector<::Level::LevelGoal>& target);

}  // namespace Skipmoor::GoalTexts
