/*
 * Turns counts of seconds or fixed steps into clock texts, with StepsFormat building on
 * TimeFormat.
 */
#include "game_ui/game_utils.h"

#include "game_core/best_times.h"

namespace Skipmoor {

std::string GameUtils::TimeFormat(int32_t timeInSeconds) {
    int32_t t = timeInSeconds < 0 ? 0 : timeInSeconds;
    std::string m = std::to_string(t / 60);
    std::string s = std::to_string(t % 60);
    if (s.size() == 1) s = "0" + s;
    return m + ":" + s;
}

std::string GameUtils::StepsFormat(int32_t steps) {
    const int64_t t = steps < 0 ? 0 : steps;
    // The product needs 64 bits: above 21,474,836 steps, a hundred times the count no longer fits
    // an int32_t.
    const int64_t hundredths = t * 100 / BestTimes::STEPS_PER_SECOND % 100;
    return TimeFormat(static_cast<int32_t>(t / BestTimes::STEPS_PER_SECOND)) + "." +
           (hundredths < 10 ? "0" : "") + std::to_string(hundredths);
}

}  // namespace Skipmoor
