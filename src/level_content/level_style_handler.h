#pragma once
// The pictures of the current visual style, shared by every level piece that shows them.
// They keep the last style loaded until the next SetLevelStyle.
#include "engine/graphics/sprite.h"
#include "game_core/level_enums.h"

namespace Level {

class LevelStyleHandler {
public:
    // Loads Images/LevelStyle/<style name>/Land, /WalkingEnemy, /Background and /Sky, in that
    // order; a missing picture becomes absent.
    static void SetLevelStyle(Enums::LevelStyle levelStyle);
    // The style a level of a style number shows, after seeding the random generator with the
    // level's number: the style itself, or for None one drawn from 0 to 6 (None again is a
    // style of its own). Whatever shows a level draws its style here.
    static Enums::LevelStyle Shown(Enums::LevelStyle levelStyle, int32_t levelid);

    // Absent before the first SetLevelStyle or when the style lacks the picture.
    static const Engine::SpritePtr& Land() { return _land; }
    static const Engine::SpritePtr& WalkingEnemy() { return _walkingEnemy; }
    static const Engine::SpritePtr& Background() { return _background; }
    // The distant sky above the backdrop, for the camera's own backdrop.
    static const Engine::SpritePtr& Sky() { return _sky; }
    // The style last loaded (None before the first SetLevelStyle).
    static Enums::LevelStyle Style() { return _style; }

private:
    static inline Engine::SpritePtr _land;
    static inline Engine::SpritePtr _walkingEnemy;
    static inline Engine::SpritePtr _background;
    static inline Engine::SpritePtr _sky;
    static inline Enums::LevelStyle _style = Enums::LevelStyle::None;
};

}  // namespace Level
