#pragma once
// The languages the game is written in, each with its catalogue's code and its name as its own
// speakers write it (shown so in every language), and the choice of one: stored as its line from
// 1, or 0 for the player's own language as the system says it (engine/lang/language.h), English
// when the game has none of the player's languages.
#include <cstdint>
#include <string>
#include <vector>

namespace Skipmoor::Languages {

struct Line {
    const char* Code;
    const char* Name;
};
inline constexpr Line LINES[] = {
    {"en", "English"}, {"de", "Deutsch"},  {"fr", "Français"},
    {"es", "Español"}, {"it", "Italiano"}, {"pt_BR", "Português (Brasil)"},
    {"pl", "Polski"},  {"ru", "Русский"},  {"tr", "Türkçe"},
    {"ja", "日本語"},  {"ko", "한국어"},   {"zh_CN", "简体中文"}};
inline constexpr int32_t COUNT = static_cast<int32_t>(std::size(LINES));

// The code a stored choice names ("" never: the system's language falls back to English).
std::string CodeFor(int32_t choice, const std::vector<std::string>& wanted);
// Switches the texts to the stored choice, with the system's languages for choice 0; a switch
// logs "Texts in de".
void ApplyStored();

}  // namespace Skipmoor::Languages
