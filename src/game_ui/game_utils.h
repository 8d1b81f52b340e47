#pragma once
// The time format shared by the HUD and the win screen.
#include <cstdint>
#include <string>

namespace Skipmoor {

class GameUtils {
public:
    // "m:ss" of a number of seconds; negative times show as 0:00; minutes are not limited.
    static std::string TimeFormat(int32_t timeInSeconds);
};

}  // namespace Skipmoor
