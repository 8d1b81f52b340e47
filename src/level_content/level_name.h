#pragma once
// The names a level may carry, wherever it goes: a folder of "My levels", a level code, a file.
#include <cstddef>
#include <string_view>

namespace Level {

// 1 to MAX_LEVEL_NAME letters, digits, spaces, '-', '_', '(' and ')', not starting or ending
// with a space: no path separator, no dot, so a name never leaves the folder it is saved in.
bool IsSafeLevelName(std::string_view name);
inline constexpr size_t MAX_LEVEL_NAME = 40;
// What a refused name should have been, for the message that refuses it.
inline constexpr std::string_view LEVEL_NAME_RULE =
    "use up to 40 letters, digits, spaces, '-', '_' or brackets";

}  // namespace Level
