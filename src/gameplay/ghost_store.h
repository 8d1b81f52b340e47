#pragma once
// The ghosts of the player's best runs, one file a level in the data folder's "ghosts" folder
// ("ghosts/7.ghost", "ghosts/made_<digest>.ghost": the level's key, level_content/level_key.h),
// written whole or not at all through the one file writer, and only by the data folder's one
// writer (the game that holds the settings store's lock).
//
// A ghost file that cannot be read as one (damaged, cut, of another version, too large) is set
// aside as "<key>.ghost.unreadable" with one error line saying why, and the level plays without
// a ghost; the next best run writes a new one.
#include <filesystem>
#include <optional>
#include <string>

#include "level_attempt/ghost_run.h"

namespace Skipmoor {

class GhostStore {
public:
    // The largest ghost file read: ten minutes of frames, uncompressed, are below it.
    static constexpr uint64_t MAX_FILE_SIZE = 1 << 20;

    // The folder beside the settings file.
    static std::filesystem::path Folder();
    static std::optional<Attempts::GhostRun> Load(const std::string& levelKey);
    // Keeps the run as the level's ghost; a failure is logged and loses only this run.
    static void Save(const std::string& levelKey, const Attempts::GhostRun& run);
};

}  // namespace Skipmoor
