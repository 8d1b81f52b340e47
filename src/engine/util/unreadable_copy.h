#pragma once
// Copies of files the program could not read, kept beside them before they are written over:
// a damaged or newer-version file may still hold what a player earned, so it is never simply
// replaced. A copy is "<file>.unreadable-<UTC date>-<time>-<nanoseconds>", so that the names
// sort by age; only the newest few are kept.
#include <cstddef>
#include <filesystem>
#include <string>

namespace Engine {

struct KeptCopy {
    std::filesystem::path Path;  // empty when no copy could be made
    std::string Reason;          // why not
};

// Writes bytes to a new copy beside file (flushed to disk before it returns), then removes the
// oldest copies of that file beyond keep.
KeptCopy KeepUnreadableCopy(const std::filesystem::path& file, const std::string& bytes,
                            size_t keep);

}  // namespace Engine
