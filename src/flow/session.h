#pragma once
// What outlives scene changes: the level to play, the level-select page and the catalogue.
#include <cstdint>

#include "flow/levels_package.h"
#include "game_core/singleton.h"

namespace Skipmoor {

class Session : public Singleton<Session> {
    SKIPMOOR_COMPONENT(Session)
public:
    void OnCreate() override;

    // The largest level number there is.
    static constexpr int32_t LAST_LEVEL = INT32_MAX;

    void PlayLevel(int32_t id) { _currentLevelId = id; }
    // The following level number; the last level stays the last.
    void PlayNext() {
        if (_currentLevelId < LAST_LEVEL) ++_currentLevelId;
    }
    int32_t GetLevelId() const { return _currentLevelId; }
    // Raises the stored progress to unlock the next level; true unless this is the last level,
    // whose win unlocks only itself.
    bool HasNext();
    // The catalogue entry of the current level; an error outside 1 to GetTotalLevels().
    const LevelMetadata& GetLevelMetadata() const;
    int32_t GetTotalLevels() const { return static_cast<int32_t>(_levels.metadataList.size()); }

    int32_t page = 0;

private:
    LevelsPackage _levels;
    int32_t _currentLevelId = 0;
};

}  // namespace Skipmoor
