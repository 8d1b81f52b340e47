#pragma once
// The sentences that speak of a level's goals, each a whole sentence of the catalogues: the HUD's
// count of a goal, and the flag's hint of what is still missing, one plural text for each goal
// kind ({count} the items missing).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lang/message.h"
#include "game_core/level_enums.h"
#include "game_core/level_records.h"

namespace Skipmoor::GoalTexts {

struct MissingSentence {
    ::Level::Enums::LevelItemType Kind;
    Engine::PluralLater Sentence;  // its singular for one item missing, its plural for more
};

inline constexpr MissingSentence MISSING[] = {
    {::Level::Enums::LevelItemType::Food,
     Engine::TrNLater("Find one more food before the flag.",
                      "Find {count} more food before the flag.")},
    {::Level::Enums::LevelItemType::Citizen,
     Engine::TrNLater("Find one more citizen before the flag.",
                      "Find {count} more citizens before the flag.")},
    {::Level::Enums::LevelItemType::MoneyBag,
     Engine::TrNLater("Find one more money bag before the flag.",
                      "Find {count} more money bags before the flag.")},
    {::Level::Enums::LevelItemType::Page,
     Engine::TrNLater("Find one more page before the flag.",
                      "Find {count} more pages before the flag.")},
    {::Level::Enums::LevelItemType::Citizen2,
     Engine::TrNLater("Find one more townsperson before the flag.",
                      "Find {count} more townspeople before the flag.")},
    {::Level::Enums::LevelItemType::CriminalDog,
     Engine::TrNLater("Catch one more criminal dog before the flag.",
                      "Catch {count} more criminal dogs before the flag.")},
    {::Level::Enums::LevelItemType::CuteDog,
     Engine::TrNLater("Find one more cute dog before the flag.",
                      "Find {count} more cute dogs before the flag.")},
    {::Level::Enums::LevelItemType::Map,
     Engine::TrNLater("Find one more map before the flag.",
                      "Find {count} more maps before the flag.")},
    {::Level::Enums::LevelItemType::MinionDog,
     Engine::TrNLater("Catch one more minion dog before the flag.",
                      "Catch {count} more minion dogs before the flag.")},
    {::Level::Enums::LevelItemType::BossDog,
     Engine::TrNLater("Catch one more boss dog before the flag.",
                      "Catch {count} more boss dogs before the flag.")},
};

// "2/3": items collected and items needed.
Engine::Message GoalCount(int32_t collected, int32_t needed);
// One sentence a line for each goal whose count is short of its target, in the goals' order;
// empty when every goal is met.
Engine::Message MissingGoals(const std::vector<::Level::LevelGoal>& current,
                             const std::vector<::Level::LevelGoal>& target);

}  // namespace Skipmoor::GoalTexts
