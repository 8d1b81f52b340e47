#pragma once
// Copies of files the program could not read, kept beside them before they are written over:
// a damaged or newer-version file may still hold what a player earned, so it is never simply
// replaced. A copy is "<file>.unreadable-<UTC date>-<time>-<nanoseconds>"; only the newest few
// are kept, newest by the time each was written, and always the one just made.
#include <cstddef>
#include <filesystem>
#include <string>

namespace Engine {

struct KeptCopy {
    std::filesystem::path Path;  // empty when no copy could be made
    std::string Reason;          // why not
};

// Writes bytes to a new copy beside file through the file writer, then removes the oldest
// copies of that file beyond keep (at least 1).
KeptCopy KeepUnreadableCopy(const std::filesystem::path& file, const std::string& bytes,
                            size_t keep);

}  // namespace Engine
