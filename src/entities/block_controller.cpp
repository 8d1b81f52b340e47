/*
 * Chooses a ground block's sprite at start: the kind selects one of two authored arrays, the
 * stored style number the entry in it.
 */
#include "entities/block_controller.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene_object.h"
#include "engine/util/settings_store.h"
#include "game_core/stored_keys.h"

namespace Skipmoor {

void BlockController::Start() {
    const int32_t style = Engine::Settings::GetInt(StoredKeys::LEVEL_STYLE);
    const std::vector<Engine::SpritePtr>* pictures = nullptr;
    if (type == 0) pictures = &texture;
    if (type == 1) pictures = &texture2;
    // With three pictures, styles 0 to 2 pass; -1, 3 or an empty array return here.
    if (!pictures || style < 0 || static_cast<size_t>(style) >= pictures->size()) return;
    if (auto* renderer = Owner().GetComponent<Engine::SpriteRenderer>())
        renderer->SetSprite((*pictures)[static_cast<size_t>(style)]);
}

}  // namespace Skipmoor
