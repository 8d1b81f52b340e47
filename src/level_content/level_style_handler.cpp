/*
 * Replaces the shared style and its four pictures in one call; the style's text form names the
 * folder, so it must match the resource folders.
 */
#include "level_content/level_style_handler.h"

#include <string>

namespace Level {

void LevelStyleHandler::SetLevelStyle(Enums::LevelStyle levelStyle) {
    const std::string folder = "Images/LevelStyle/" + Enums::ToString(levelStyle);
    _style = levelStyle;
    _land = Engine::Sprites::Load(folder + "/Land");
    _walkingEnemy = Engine::Sprites::Load(folder + "/WalkingEnemy");
    _background = Engine::Sprites::Load(folder + "/Background");
    _sky = Engine::Sprites::Load(folder + "/Sky");
}

}  // namespace Level
