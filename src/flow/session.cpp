/*
 * Restores the stored page and the catalogue on creation, then works out what a win unlocks and
 * which entry belongs to the current level.
 */
#include "flow/session.h"

#include <stdexcept>
#include <string>

#include "engine/util/settings_store.h"
#include "game_core/stored_keys.h"

namespace Skipmoor {

void Session::OnCreate() {
    page = StoredKeys::Read(StoredKeys::CURRENT_PAGE);
    _levels = LevelsPackage::Load();
}

bool Session::HasNext() {
    // Tested before adding 1, which would overflow at LAST_LEVEL.
    const bool hasNext = _currentLevelId < LAST_LEVEL;
    const int32_t unlocked = hasNext ? _currentLevelId + 1 : LAST_LEVEL;
    // Progress never drops: replaying level 3 with progress 10 gives 4 and writes nothing.
    if (StoredKeys::Read(StoredKeys::CURRENT_PROGRESS) < unlocked)
        Engine::Settings::SetInt(StoredKeys::CURRENT_PROGRESS, unlocked);
    return hasNext;
}

const LevelMetadata& Session::GetLevelMetadata() const {
    if (_currentLevelId < 1 || _currentLevelId > GetTotalLevels())
        throw std::out_of_range("The level catalogue has no entry for level " +
                                std::to_string(_currentLevelId));
    // Level numbers start at 1, so level 1 is entry 0.
    return _levels.metadataList[static_cast<size_t>(_currentLevelId - 1)];
}

}  // namespace Skipmoor
