#include "editor/cell_pictures.h"

#include <string>

#include "flow/custom_level.h"
#include "level_content/level_style_handler.h"

namespace Skipmoor::Editor {

namespace {

using K = ::Level::Enums::LevelItemType;

Engine::SpritePtr FirstFrame(const char* sheet) {
    std::vector<Engine::SpritePtr> frames = Engine::Sprites::LoadSheet(sheet);
    return frames.empty() ? Engine::Sprites::Load(sheet) : frames.front();
}

}  // namespace

void LoadCellPictures(::Level::Enums::LevelStyle style) {
    using Style = ::Level::LevelStyleHandler;
    Style::SetLevelStyle(Style::Shown(style, CustomLevel::LEVEL_NUMBER));
}

Engine::SpritePtr CellPicture(K kind) {
    using Style = ::Level::LevelStyleHandler;
    if (::Level::Enums::IsGoalItem(kind)) {
        return Engine::Sprites::Load("Images/Goals/" + ::Level::Enums::ToString(kind));
    }
    switch (kind) {
        // A style's ground picture serves for grass and land alike, as on the pieces.
        case K::Land:
        case K::Grass: return Style::Land();
        case K::Enemy: return Style::WalkingEnemy();
        case K::CollisionlessBlock: return Engine::Sprites::Load("Images/Pieces/Fill");
        case K::Spike: return Engine::Sprites::Load("Images/Pieces/Spikes");
        case K::Coin: return FirstFrame("Images/Pieces/Coin");
        case K::SuperCoin: return Engine::Sprites::Load("Images/Pieces/Treasure");
        case K::ExtraLife: return Engine::Sprites::Load("Images/Pieces/ExtraLife");
        case K::Start: return FirstFrame("Images/Player/Idle");
        case K::Finish: return FirstFrame("Images/Pieces/GoalFlag");
        case K::Table1:
        case K::Table2: return Engine::Sprites::Load("Images/Pieces/Sign");
        default: return nullptr;
    }
}

}  // namespace Skipmoor::Editor
