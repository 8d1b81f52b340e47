/*
 * Accepts a name by its length, its edges and a fixed set of ASCII characters; emptiness is tested
 * first, because front and back need a character.
 */
#include "level_content/level_name.h"

#include <algorithm>

namespace Level {

bool IsSafeLevelName(std::string_view name) {
    if (name.empty() || name.size() > MAX_LEVEL_NAME || name.front() == ' ' || name.back() == ' ') {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == ' ' || c == '-' || c == '_' || c == '(' || c == ')';
    });
}

}  // namespace Level
