#include "game_ui/goal_texts.h"

#include <algorithm>

namespace Skipmoor::GoalTexts {

std::string Fill(std::string_view pattern, const std::vector<std::string>& values) {
    std::string text(pattern);
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        for (size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + values[i].size()))
            text.replace(at, mark.size(), values[i]);
    }
    return text;
}

std::string GoalCount(int32_t collected, int32_t needed) {
    return Fill(GOAL_COUNT, {std::to_string(collected), std::to_string(needed)});
}

std::string MissingGoals(const std::vector<::Level::LevelGoal>& current,
                         const std::vector<::Level::LevelGoal>& target) {
    std::string lines;
    for (size_t i = 0; i < target.size() && i < current.size(); ++i) {
        const int64_t missing = int64_t{target[i].Count} - current[i].Count;
        if (missing <= 0) continue;
        const auto* sentence =
            std::find_if(std::begin(MISSING), std::end(MISSING),
                         [&](const MissingSentence& s) { return s.Kind == target[i].Type; });
        if (sentence == std::end(MISSING)) continue;
        if (!lines.empty()) lines += '\n';
        lines += missing == 1 ? std::string(sentence->One)
                              : Fill(sentence->More, {std::to_string(missing)});
    }
    return lines;
}

}  // namespace Skipmoor::GoalTexts
