#pragma once
// The player's culture, as far as the game shows numbers and dates.
#include <cstdint>
#include <string>

namespace Engine {

class Locale {
public:
    // The thousands separator of the player's numeric locale; "," where the locale has none.
    static const std::string& ThousandsSeparator();
    // The integer with the pattern "#,##0": at least one digit, groups of three.
    static std::string Grouped(int64_t value);
    // The current local date and time in the locale's default text form.
    static std::string NowText();
    // For tests: use this separator instead of the locale's.
    static void OverrideSeparator(std::string separator);
};

}  // namespace Engine
