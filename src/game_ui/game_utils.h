#pragma once
// The time formats shared by the HUD, the win screen and the level select.
#include <cstdint>
#include <string>

namespace Skipmoor {

class GameUtils {
public:
    // "m:ss" of a number of seconds; negative times show as 0:00; minutes are not limited.
    static std::string TimeFormat(int32_t timeInSeconds);
    // "m:ss.hh" of a time in fixed steps (BestTimes::STEPS_PER_SECOND a second), the hundredths
    // rounded down so that a time never shows better than it was; negative times show as 0.
    static std::string StepsFormat(int32_t steps);
};

}  // namespace Skipmoor
