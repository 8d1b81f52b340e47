#pragma once
// Levels played side by side: the engine's world and the game's class-wide state are
// process-wide, so each level runs in a child process of its own, up to `jobs` at a time.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace SkipmoorTool {

// Calls work(level) in a child process for every level from `from` to `to`, and done(level,
// text) in the parent, in level order, as soon as the level and every earlier one are in; the
// text is absent when the child failed (an exception, a crash). Raises std::system_error when
// no child process or pipe can be made.
void RunLevelsInChildren(
    int32_t from, int32_t to, int jobs, const std::function<std::string(int32_t)>& work,
    const std::function<void(int32_t, const std::optional<std::string>&)>& done);

}  // namespace SkipmoorTool
