#include "flow/set_settings.h"

#include <utility>

#include "engine/util/settings_store.h"
#include "game_core/stored_keys.h"

using Engine::Settings;
namespace Keys = Skipmoor::StoredKeys;

void SetSettings::Start() {
    if (settettings) Settings::SetInt(Keys::SETTINGS_STATE, 0);
    if (Settings::GetInt(Keys::SETTINGS_STATE) == 0) {
        if (settettings) SaveSettings();
        else FillAbsentSettings();
        Settings::SetInt(Keys::SETTINGS_STATE, 1);
    }
}

void SetSettings::SaveSettings() {
    Settings::SetInt(Keys::CURRENT_PROGRESS, current_progress);
    Settings::SetInt(Keys::CURRENT_PAGE, current_page);
    Settings::SetInt(Keys::BEST_SCORE, bestscore);
}

void SetSettings::FillAbsentSettings() {
    const std::pair<const char*, int32_t> values[] = {{Keys::CURRENT_PROGRESS, current_progress},
                                                      {Keys::CURRENT_PAGE, current_page},
                                                      {Keys::BEST_SCORE, bestscore}};
    for (const auto& [key, value] : values)
        if (!Settings::HasKey(key)) Settings::SetInt(key, value);
}
