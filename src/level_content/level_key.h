#pragma once
// The name under which a level's records are kept (its best time, its ghost): a numbered level,
// authored or generated, by its number ("7"); a level made in the editor by "made_" and the
// digest of its two files, so that it keeps its records through a rename or a share and starts
// afresh once edited.
#include <cstdint>
#include <string>

#include "flow/custom_level.h"

namespace Level {

// The digest of a made level's two files, 32 hexadecimal digits (also its picture's name).
std::string MadeLevelDigest(const Skipmoor::CustomLevelFiles& level);
// The key of a made level: "made_" and its digest.
std::string MadeLevelKey(const Skipmoor::CustomLevelFiles& level);
// The key of the level played now: the made level set in CustomLevel, else the number.
std::string LevelKey(int32_t number);

}  // namespace Level
