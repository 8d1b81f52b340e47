/*
 * Gathers the default values in FirstRunValues, which Start and SaveSettings each store with a
 * single SetInts call. SETTINGS_STATE is the mark that makes later starts return early.
 */
#include "flow/set_settings.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/util/settings_store.h"
#include "game_core/stored_keys.h"

using Engine::Settings;
namespace Keys = Skipmoor::StoredKeys;

// A first start stores its values and its mark in one write of the settings file.
void SetSettings::Start() {
    // Clearing the mark gets a reset past the check below, at each start for as long as
    // settettings is set.
    if (settettings) Settings::SetInt(Keys::SETTINGS_STATE, 0);
    if (Settings::GetInt(Keys::SETTINGS_STATE) != 0) return;
    std::vector<std::pair<std::string, int32_t>> values = FirstRunValues(settettings);
    values.emplace_back(Keys::SETTINGS_STATE, 1);
    Settings::SetInts(values);
}

// Leaves the first-run mark as it is.
void SetSettings::SaveSettings() { Settings::SetInts(FirstRunValues(true)); }

std::vector<std::pair<std::string, int32_t>> SetSettings::FirstRunValues(bool all) const {
    const std::pair<const char*, int32_t> defaults[] = {{Keys::CURRENT_PROGRESS, current_progress},
                                                        {Keys::CURRENT_PAGE, current_page},
                                                        {Keys::BEST_SCORE, bestscore}};
    std::vector<std::pair<std::string, int32_t>> values;
    // With all false, a stored progress and no page or score, only the page and score are listed.
    for (const auto& [key, value] : defaults)
        if (all || !Settings::HasKey(key)) values.emplace_back(key, value);
    return values;
}
