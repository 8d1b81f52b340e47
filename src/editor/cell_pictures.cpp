#include "editor/cell_pictures.h"

#include <string>

#include "flow/custom_level.h"
#include "game_core/cell_kinds.h"
#include "level_content/level_style_handler.h"

namespace Skipmoor::Editor {

void LoadCellPictures(::Level::Enums::LevelStyle style) {
    using Style = ::Level::LevelStyleHandler;
    Style::SetLevelStyle(Style::Shown(style, CustomLevel::LEVEL_NUMBER));
}

Engine::SpritePtr CellPicture(::Level::Enums::LevelItemType kind) {
    const ::Level::CellKind* found = ::Level::FindCellKind(kind);
    if (!found || found->Picture.empty()) return nullptr;
    // The first frame of a sheet, in the style the pieces show.
    return Engine::Sprites::Load(
        ::Level::CellPicturePath(*found, ::Level::LevelStyleHandler::Style()));
}

}  // namespace Skipmoor::Editor
