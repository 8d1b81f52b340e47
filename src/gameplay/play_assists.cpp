/*
 * Turns the stored options into one set of values and pushes it to the engine's clock, the shared
 * input and the players, and keeps one mark per level for assisted wins.
 */
#include "gameplay/play_assists.h"

#include "engine/time.h"
#include "engine/util/settings_store.h"
#include "engine/world.h"
#include "entities/input_wrapper.h"
#include "entities/player_controller.h"
#include "game_core/stored_keys.h"

namespace Skipmoor {

PlayAssists PlayAssists::Stored() {
    using namespace StoredKeys;
    // Speed is stored as a percentage, so 80 becomes 0.8; a switch is on only at exactly 1.
    return {static_cast<float>(ReadOption(GAME_SPEED)) / 100.0f, ReadOption(AUTO_RUN) == 1,
            ReadOption(JUMP_BUFFER) == 1, ReadOption(COYOTE_TIME) == 1};
}

void PlayAssists::Apply() const {
    Engine::Time::SetTimeScale(Speed);
    InputWrapper::Instance().AutoRun = AutoRun;
    // Only players found now are changed; one created later needs another Apply.
    for (PlayerController* player :
         Engine::World::Current().FindObjectsOfType<PlayerController>()) {
        player->JumpBuffer = JumpBuffer;
        player->CoyoteTime = CoyoteTime;
    }
}

void StoreAssistedWin(int32_t level, bool assisted) {
    Engine::Settings::SetInt(ASSISTED_WIN_PREFIX + std::to_string(level), assisted ? 1 : 0);
}

bool AssistedWin(int32_t level) {
    return Engine::Settings::GetInt(ASSISTED_WIN_PREFIX + std::to_string(level)) == 1;
}

}  // namespace Skipmoor
