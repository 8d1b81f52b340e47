/*
 * Builds the messages for goal counts and for the items still missing. MissingGoals lays out one
 * placeholder a line, then fills each with its own plural sentence.
 */
#include "game_ui/goal_texts.h"

#include <algorithm>

namespace Skipmoor::GoalTexts {

Engine::Message GoalCount(int32_t collected, int32_t needed) {
    return Engine::Tr("{collected}/{needed}").With("collected", collected).With("needed", needed);
}

Engine::Message MissingGoals(const std::vector<::Level::LevelGoal>& current,
                             const std::vector<::Level::LevelGoal>& target) {
    // Whole sentences, one a line: each line is a placeholder of a text shown as written.
    std::string lines;
    std::vector<std::pair<std::string, Engine::Message>> sentences;
    // Goals are paired by position, so both lists need the same order; entries without a partner
    // are ignored.
    for (size_t i = 0; i < target.size() && i < current.size(); ++i) {
        const int64_t missing = int64_t{target[i].Count} - current[i].Count;
        if (missing <= 0) continue;
        const auto* sentence =
            std::find_if(std::begin(MISSING), std::end(MISSING),
                         [&](const MissingSentence& s) { return s.Kind == target[i].Type; });
        if (sentence == std::end(MISSING)) continue;
        const std::string name = "line" + std::to_string(i);
        // The names keep the goal's index, so with goals 0 and 2 short the text is "{line0}" and
        // "{line2}" on two lines.
        lines += (lines.empty() ? "{" : "\n{") + name + "}";
        sentences.emplace_back(
            name, Engine::TrN(sentence->Sentence.Singular, sentence->Sentence.Plural, missing));
    }
    Engine::Message hint(lines);
    for (auto& [name, sentence] : sentences) hint.With(name, std::move(sentence));
    return hint;
}

}  // namespace Skipmoor::GoalTexts
