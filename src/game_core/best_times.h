#pragma once
// The best time of every level the player has won, and the bot's route time beside it, kept in
// the settings store (crash-safe: each record is one key, written whole or not at all).
//
// Times are counted in fixed physics steps (STEPS_PER_SECOND a second of the world's pace), not
// in wall time, so a time is exact and the same on every device: a slowed world (the game-speed
// assist) runs fewer steps a second and takes no longer by this count.
//
// A level's key names it: a numbered level (authored or generated) by its number ("7"), a level
// made in the editor by a digest of its files (level_content/level_key.h), so a made level keeps
// its time through renames and loses it once edited.
//
//   if (BestTimes::Offer(LevelKey(), {.Steps = 754, .Assisted = false})) ShowNewBest();
//   std::optional<BestTime> best = BestTimes::Of("7");  // the level-select slot
//
// Stored as "best_time_<key>" = steps * 2 + (1 when made with an assist on), so the time and its
// assist mark can never disagree after a crash; "bot_time_<key>" = the bot's route in steps.
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "engine/util/log.h"
#include "engine/util/settings_store.h"
#include "game_core/stored_keys.h"

namespace Skipmoor {

struct BestTime {
    // Fixed steps from the start of play to the flag.
    int32_t Steps = 0;
    // Made with an assist on (a slower world, auto-run, the forgiving jumps).
    bool Assisted = false;
    bool operator==(const BestTime&) const = default;
};

class BestTimes {
public:
    static constexpr int32_t STEPS_PER_SECOND = 60;
    // The longest time kept (a day of play); a longer one, or a stored value out of range, is no
    // time.
    static constexpr int32_t MAX_STEPS = STEPS_PER_SECOND * 60 * 60 * 24;

    // The key of a numbered level, authored or generated.
    static std::string NumberKey(int32_t level) { return std::to_string(level); }

    // The level's best time; none before its first win.
    static std::optional<BestTime> Of(const std::string& levelKey) {
        const std::optional<int32_t> value = Stored(StoredKeys::BEST_TIME_PREFIX + levelKey, 2);
        if (!value) return std::nullopt;
        return BestTime{*value / 2, *value % 2 == 1};
    }
    // Keeps a win's time when the level has none yet or it is faster than the best (an equal
    // time keeps the older record); true when kept, which the win panel shows as a new best.
    static bool Offer(const std::string& levelKey, BestTime time) {
        if (time.Steps <= 0 || time.Steps > MAX_STEPS) return false;
        const std::optional<BestTime> best = Of(levelKey);
        if (best && best->Steps <= time.Steps) return false;
        Engine::Settings::SetInt(StoredKeys::BEST_TIME_PREFIX + levelKey,
                                 time.Steps * 2 + (time.Assisted ? 1 : 0));
        return true;
    }
    // The bot's route through the level in steps, once it has found one: the time to beat.
    static std::optional<int32_t> BotSteps(const std::string& levelKey) {
        return Stored(StoredKeys::BOT_TIME_PREFIX + levelKey, 1);
    }
    static void StoreBotSteps(const std::string& levelKey, int32_t steps) {
        if (steps <= 0 || steps > MAX_STEPS || BotSteps(levelKey) == steps) return;
        Engine::Settings::SetInt(StoredKeys::BOT_TIME_PREFIX + levelKey, steps);
    }

private:
    // A stored record of steps * scale, or none when absent or out of range (an edited file:
    // one error line per key and run).
    static std::optional<int32_t> Stored(const std::string& key, int32_t scale) {
        if (!Engine::Settings::HasKey(key)) return std::nullopt;
        const int32_t value = Engine::Settings::GetInt(key);
        if (value >= scale && value / scale <= MAX_STEPS) return value;
        static std::set<std::string> told;
        if (told.insert(key).second)
            Engine::Log::Error("Stored " + key + " " + std::to_string(value) +
                               " is no time; the level has none");
        return std::nullopt;
    }
};

}  // namespace Skipmoor
