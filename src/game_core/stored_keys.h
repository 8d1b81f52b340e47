#pragma once
// The keys of the persistent settings store.

namespace Skipmoor::StoredKeys {

inline constexpr const char* CURRENT_PROGRESS = "current_progress";
inline constexpr const char* CURRENT_PAGE = "current_page";
inline constexpr const char* BEST_SCORE = "best_score";
inline constexpr const char* SETTINGS_STATE = "SettingsState";
inline constexpr const char* LEVEL_STYLE = "level_style";
// The title's music and sound switches: 1 when switched off, so that an absent key means on.
inline constexpr const char* MUSIC_OFF = "music_off";
inline constexpr const char* SOUND_OFF = "sound_off";

}  // namespace Skipmoor::StoredKeys
