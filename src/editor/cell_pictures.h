#pragma once
// The picture the builder's piece shows for each cell kind, in the current level style, so the
// editor's grid looks like the level it will build.
#include "engine/graphics/sprite.h"
#include "game_core/level_enums.h"

namespace Skipmoor::Editor {

// Loads the pictures the style shows, as the builder does (a random style drawn as for a made
// level), for the pictures below.
void LoadCellPictures(::Level::Enums::LevelStyle style);
// Absent for None and for a picture the assets lack.
Engine::SpritePtr CellPicture(::Level::Enums::LevelItemType kind);
// The mean colour of the opaque part of the kind's picture (the small map's colour of it);
// clear for None and for a kind without a picture.
Engine::Color CellColor(::Level::Enums::LevelItemType kind);

}  // namespace Skipmoor::Editor
