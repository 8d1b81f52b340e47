#pragma once
// Numbered pieces of work side by side, each in a copy of this process (see child_process.h):
// whatever is process-wide (a world, class-wide state) stays the piece's own.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace Engine {

using ChildTimeLimit = std::optional<std::chrono::milliseconds>;

// Calls work(n) in a copy of this process for every n of numbers, up to `jobs` at a time, and
// done(n, text) here, in the order of numbers, as soon as n and every one before it are in; the
// text is what work returned, absent when the copy failed: an exception, a crash, an exit before
// work returned, or more wall time than timeLimit (the copy is then killed). Every copy has been
// waited for when this returns. Raises std::system_error when no copy or pipe can be made.
// The same for `count` numbers, the i-th of them numberAt(i), asked for only as its turn comes:
// memory stays flat however many there are.
void RunInChildren(size_t count, const std::function<int32_t(size_t)>& numberAt, int jobs,
                   const std::function<std::string(int32_t)>& work,
                   const std::function<void(int32_t, const std::optional<std::string>&)>& done,
                   ChildTimeLimit timeLimit = std::nullopt);
void RunInChildren(std::span<const int32_t> numbers, int jobs,
                   const std::function<std::string(int32_t)>& work,
                   const std::function<void(int32_t, const std::optional<std::string>&)>& done,
                   ChildTimeLimit timeLimit = std::nullopt);

}  // namespace Engine
