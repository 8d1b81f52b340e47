#include "level_content/level_key.h"

#include "engine/md5/md5.h"
#include "game_core/best_times.h"

namespace Level {

std::string MadeLevelDigest(const Skipmoor::CustomLevelFiles& level) {
    // The length first, so that no two pairs of texts read as the same bytes.
    return Engine::Md5Hex(std::to_string(level.Content.size()) + ":" + level.Content +
                          level.Settings);
}

std::string MadeLevelKey(const Skipmoor::CustomLevelFiles& level) {
    return "made_" + MadeLevelDigest(level);
}

std::string LevelKey(int32_t number) {
    const Skipmoor::CustomLevelFiles* made = Skipmoor::CustomLevel::Current();
    return made ? MadeLevelKey(*made) : Skipmoor::BestTimes::NumberKey(number);
}

}  // namespace Level
