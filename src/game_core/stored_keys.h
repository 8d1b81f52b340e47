#pragma once
// The keys of the persistent settings store, and reading them back within their valid range.
// The player's key and button bindings are stored too, under keys made from the action names of
// game_actions.h ("bind_jump_key1"), read and checked by engine/actions/action_map.h.
#include <cstdint>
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
