#pragma once
// The keys of the persistent settings store, and reading them back within their valid range.
// The player's key and button bindings are stored too, under keys made from the action names of
// game_actions.h ("bind_jump_key1"), read and checked by engine/actions/action_map.h.
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/util/log.h"
#include "engine/util/settings_store.h"

namespace Skipmoor::StoredKeys {

inline constexpr const char* CURRENT_PROGRESS = "current_progress";
inline constexpr const char* CURRENT_PAGE = "current_page";
inline constexpr const char* BEST_SCORE = "best_score";
inline constexpr const char* SETTINGS_STATE = "SettingsState";
inline constexpr const char* LEVEL_STYLE = "level_style";
// The title's music and sound switches: 1 when switched off, so that an absent key means on.
inline constexpr const char* MUSIC_OFF = "music_off";
inline constexpr const char* SOUND_OFF = "sound_off";
// 1 when the player switched the phone's vibration off (a death, a stomp); absent means on.
inline constexpr const char* VIBRATION_OFF = "vibration_off";

// A level's best time and the bot's route time, by the level's key (game_core/best_times.h).
inline constexpr const char* BEST_TIME_PREFIX = "best_time_";
inline constexpr const char* BOT_TIME_PREFIX = "bot_time_";

// The choices of the options screen (each read by ReadOption within its range).
inline constexpr const char* MUSIC_VOLUME = "music_volume";    // percent
inline constexpr const char* SOUND_VOLUME = "sound_volume";    // percent
inline constexpr const char* TOUCH_SIZE = "touch_size";        // 0 small, 1 medium, 2 large
inline constexpr const char* TOUCH_OPACITY = "touch_opacity";  // percent
inline constexpr const char* TOUCH_LEFT_HANDED = "touch_left_handed";
inline constexpr const char* TEXT_SCALE = "text_scale";         // percent
inline constexpr const char* GAME_SPEED = "assist_game_speed";  // percent of the world's pace
inline constexpr const char* AUTO_RUN = "assist_auto_run";
inline constexpr const char* JUMP_BUFFER = "assist_jump_buffer";  // a jump pressed early
inline constexpr const char* COYOTE_TIME = "assist_coyote_time";  // a jump pressed late
inline constexpr const char* SHOW_TIMER = "show_timer";           // the exact time on the HUD
inline constexpr const char* SHOW_GHOST = "show_ghost";           // the best run as a ghost
// 0 for the player's own language (the system's), else a line of game_ui/languages.h from 1.
inline constexpr const char* LANGUAGE = "language";

// An option's valid values run from Lowest to Highest in Step; an absent key reads as Default.
struct StoredOption {
    const char* Key;
    int32_t Lowest, Highest, Step, Default;
    bool Valid(int32_t value) const {
        return value >= Lowest && value <= Highest && (value - Lowest) % Step == 0;
    }
};
inline constexpr StoredOption STORED_OPTIONS[] = {
    {MUSIC_VOLUME, 0, 100, 1, 100},  {SOUND_VOLUME, 0, 100, 1, 100},
    {TOUCH_SIZE, 0, 2, 1, 1},        {TOUCH_OPACITY, 30, 100, 10, 70},
    {TOUCH_LEFT_HANDED, 0, 1, 1, 0}, {TEXT_SCALE, 100, 150, 25, 100},
    {GAME_SPEED, 60, 100, 10, 100},  {AUTO_RUN, 0, 1, 1, 0},
    {JUMP_BUFFER, 0, 1, 1, 0},       {COYOTE_TIME, 0, 1, 1, 0},
    {SHOW_TIMER, 0, 1, 1, 0},        {SHOW_GHOST, 0, 1, 1, 1},
    {MUSIC_OFF, 0, 1, 1, 0},         {SOUND_OFF, 0, 1, 1, 0},
    {VIBRATION_OFF, 0, 1, 1, 0},     {LANGUAGE, 0, 12, 1, 0}};

// The option's line of STORED_OPTIONS; a key that has none is a programming error.
inline const StoredOption& Option(const char* key) {
    for (const StoredOption& option : STORED_OPTIONS)
        if (std::string(option.Key) == key) return option;
    throw std::logic_error(std::string("no stored option ") + key);
}

// The stored value of an option: its default when absent, and also when it is no valid value
// (an edited or damaged file), which one error line per key and run says.
inline int32_t ReadOption(const char* key) {
    const StoredOption& option = Option(key);
    if (!Engine::Settings::HasKey(key)) return option.Default;
    const int32_t value = Engine::Settings::GetInt(key);
    if (option.Valid(value)) return value;
    static std::set<std::string> told;
    if (told.insert(key).second)
        Engine::Log::Error("Stored " + std::string(key) + " " + std::to_string(value) +
                           " is out of range; read as " + std::to_string(option.Default));
    return option.Default;
}

// Stores an option's value; one that is no valid value stores the default.
inline void WriteOption(const char* key, int32_t value) {
    const StoredOption& option = Option(key);
    Engine::Settings::SetInt(key, option.Valid(value) ? value : option.Default);
}

// Every option back to its default, stored.
inline void ResetOptions() {
    for (const StoredOption& option : STORED_OPTIONS)
        Engine::Settings::SetInt(option.Key, option.Default);
}

// The lowest valid stored value of the keys that have one: level 1 is always unlocked, pages
// and scores count from 0.
struct StoredFloor {
    const char* Key;
    int32_t Lowest;
};
inline constexpr StoredFloor STORED_FLOORS[] = {
    {CURRENT_PROGRESS, 1}, {CURRENT_PAGE, 0}, {BEST_SCORE, 0}};

// The stored value of key (0 when absent). A stored value below the key's floor (an edited or
// damaged file that still checks out) reads as the floor, with an error line naming the key.
inline int32_t Read(const char* key) {
    const int32_t value = Engine::Settings::GetInt(key);
    if (!Engine::Settings::HasKey(key)) return value;
    for (const StoredFloor& floor : STORED_FLOORS) {
        if (std::string(floor.Key) != key || value >= floor.Lowest) continue;
        Engine::Log::Error("Stored " + std::string(key) + " " + std::to_string(value) +
                           " is out of range; read as " + std::to_string(floor.Lowest));
        return floor.Lowest;
    }
    return value;
}

}  // namespace Skipmoor::StoredKeys
