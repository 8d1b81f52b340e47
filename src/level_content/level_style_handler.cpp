/*
 * Chooses the style a level shows and loads a style's pictures into shared static members; Shown
 * loads nothing, so its result must go to SetLevelStyle.
 */
#include "level_content/level_style_handler.h"

#include <string>

#include "engine/util/random.h"

namespace Level {

void LevelStyleHandler::SetLevelStyle(Enums::LevelStyle levelStyle) {
    const std::string folder = "Images/LevelStyle/" + Enums::ToString(levelStyle);
    _style = levelStyle;
    _land = Engine::Sprites::Load(folder + "/Land");
    _walkingEnemy = Engine::Sprites::Load(folder + "/WalkingEnemy");
    _background = Engine::Sprites::Load(folder + "/Background");
    _sky = Engine::Sprites::Load(folder + "/Sky");
}

Enums::LevelStyle LevelStyleHandler::Shown(Enums::LevelStyle levelStyle, int32_t levelid) {
    // Seeding comes before the early return, so the generator starts from the level's number
    // whether or not a style is drawn.
    Engine::Random::InitState(levelid);
    if (levelStyle != Enums::LevelStyle::None) return levelStyle;
    // Last is never drawn.
    return static_cast<Enums::LevelStyle>(Engine::Random::Range(0, 7));
}

}  // namespace Level
