/*
 * Reads the stored style index once at start and lays copies of that style's tile edge to edge
 * until the strip is covered; an index or tile that cannot be used leaves it empty.
 */
#include "level_content/level_background.h"

#include <string>

#include "engine/graphics/sprite_renderer.h"
#include "engine/util/log.h"
#include "engine/util/settings_store.h"
#include "engine/world.h"
#include "game_core/stored_keys.h"

void LevelBackground::Start() {
    if (Engine::Settings::GetInt(Skipmoor::StoredKeys::LEVEL_STYLE) >= 4) return;
    state = Engine::Settings::GetInt(Skipmoor::StoredKeys::LEVEL_STYLE);
    // No backdrop for the index: the strip is not laid.
    if (state < 0 || static_cast<size_t>(state) >= background.size()) return;
    Engine::SceneObject* tile = background[static_cast<size_t>(state)].Get();
    if (!tile) return;
    const auto* renderer = tile->GetComponent<Engine::SpriteRenderer>();
    if (!renderer) return;
    const float w = renderer->Size().x * Owner().LocalScale().x;
    // A tile without width would never reach the end of the strip: lay nothing.
    if (!(w > 0.0f)) return;
    Engine::World& world = Engine::World::Current();
    for (int32_t c = 0;; ++c) {
        // Multiplied out rather than summed, so rounding does not pile up. With w at 30 the copies
        // start at 0 to 180, seven in all, the last ending at 210.
        const float offset = w * static_cast<float>(c);
        if (!(offset < STRIP_LENGTH)) break;
        // Tested after the length, so a strip completed by exactly MAX_COPIES reports nothing.
        if (c == MAX_COPIES) {
            Engine::Log::Error(Owner().Name() + ": backdrop " + std::to_string(w) +
                               " units wide; the strip stops after " + std::to_string(MAX_COPIES) +
                               " copies");
            break;
        }
        Engine::SceneObject& copy = world.Instantiate(*tile, &Owner());
        // The tile's own position is added as an offset from this object.
        copy.SetPosition(Owner().Position() + Engine::Vec3(offset, 0.0f, 0.0f) + tile->Position());
        copy.SetRotation(tile->Rotation());
    }
}
