#include "game_ui/game_utils.h"

namespace Skipmoor {

std::string GameUtils::TimeFormat(int32_t timeInSeconds) {
    int32_t t = timeInSeconds < 0 ? 0 : timeInSeconds;
    std::string m = std::to_string(t / 60);
    std::string s = std::to_string(t % 60);
    if (s.size() == 1) s = "0" + s;
    return m + ":" + s;
}

}  // namespace Skipmoor
